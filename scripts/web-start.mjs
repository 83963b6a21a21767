// The page's start, made once when the page is built, by the engine the page
// runs (tobrimeer-engine.js, under Node) with the fonts it carries: the
// settings' list, the choices' names, the palettes, a new legend's settings and category count (in the atlas style, whose files
// every browser draws right) and that legend as the engine builds it. The page shows them at once, while its own engine starts.
//   node scripts/web-start.mjs OUTPUT.js ENGINE.js FONT_FILE...
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { basename, resolve } from "node:path";

const [output, enginePath, ...fontFiles] = process.argv.slice(2);
const createTobrimeerEngine = createRequire(import.meta.url)(resolve(enginePath));
const engine = await createTobrimeerEngine({ wasmBinary: readFileSync(enginePath.replace(/\.js$/, ".wasm")) });
engine.FS.mkdir("/fonts");
for (const file of fontFiles) engine.FS.writeFile("/fonts/" + basename(file), readFileSync(file));

function call(fn, ...texts) {
  const pointers = texts.map((text) => {
    const size = engine.lengthBytesUTF8(text) + 1;
    const pointer = engine._malloc(size);
    engine.stringToUTF8(text, pointer, size);
    return pointer;
  });
  const result = engine["_" + fn](...pointers);
  pointers.forEach((pointer) => engine._free(pointer));
  const answer = JSON.parse(engine.UTF8ToString(result));
  engine._tobrimeer_free(result);
  if (answer.error) throw new Error(`${fn}: ${answer.error}`);
  return answer;
}

const settings = call("tobrimeer_settings").settings;
const legend = call("tobrimeer_read_legend_file", '{"tobrimeer-legend": 1, "style": "atlas"}', "new legend").settings;
const answer = call("tobrimeer_page_build", JSON.stringify(legend));
const { choiceNames } = call("tobrimeer_choice_names");
const { palettes } = call("tobrimeer_palettes");
const { count } = call("tobrimeer_category_count", legend.categories);
writeFileSync(output, "// Made by scripts/web-start.mjs.\nvar PAGE_START = " +
  JSON.stringify({ settings, choiceNames, palettes, legend, count, answer }) + ";\n");
