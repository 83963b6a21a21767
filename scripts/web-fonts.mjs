// The fonts the page carries, as a script that hands their bytes to the
// engine: the measuring cuts of Debian's font files, the ones the command
// line measures with (scripts/measuring-font.py), each gzipped and in base64 (the engine's worker unpacks
// them: a smaller page opens sooner).
//   node scripts/web-fonts.mjs OUTPUT.js|OUTPUT.json FONT_FILE...
import { readFileSync, writeFileSync } from "node:fs";
import { basename } from "node:path";
import { gzipSync } from "node:zlib";

const [output, ...files] = process.argv.slice(2);
const fonts = Object.fromEntries(files.map((file) => [basename(file), gzipSync(readFileSync(file), { level: 9 }).toString("base64")]));
// A .json output is data the page reads when it needs it; a .js one a script.
if (output.endsWith(".json")) writeFileSync(output, JSON.stringify(fonts));
else writeFileSync(output, "// Made by scripts/web-fonts.mjs (fonts: SIL Open Font License; DejaVu: Bitstream Vera licence; Lohit: SIL Open Font License; Garuda: GPL 2 with the font exception).\n" +
  "var PAGE_FONTS = " + JSON.stringify(fonts) + ";\n");
