// Puts the page's ES modules (web/*.js, from its entry module on) into one
// classic script, so that the page opened from disk runs them: a browser
// loads no module from a file:// address. Each module runs in a function of
// its own, in the order the imports ask for, and hands its exports on.
// The modules keep to two forms, which this reads:
//   import { name, other as alias } from "./module.js";
//   export function|async function|class|const|let NAME ...
//   node scripts/web-bundle.mjs ENTRY.js OUTPUT.js
import { readFileSync, writeFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";

const [entry, output] = process.argv.slice(2);
const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*"\.\/([\w.-]+\.js)";\s*$/gm;
const EXPORT = /^export\s+(?:async\s+function|function|class|const|let)\s+([\w$]+)/gm;
const variable = (file) => "module_" + basename(file, ".js").replace(/\W/g, "_");

const ordered = [];
const seen = new Map();  // file: "started" or "done"
function visit(file) {
  if (seen.get(file) === "done") return;
  if (seen.get(file) === "started") throw new Error(`${file}: the modules import each other in a circle`);
  seen.set(file, "started");
  const text = readFileSync(file, "utf8");
  for (const [, , imported] of text.matchAll(IMPORT)) visit(join(dirname(file), imported));
  if (/^\s*(import|export)\b/m.test(text.replace(IMPORT, "").replace(EXPORT, "")))
    throw new Error(`${file}: an import or export this bundler does not read`);
  seen.set(file, "done");
  ordered.push({ file, text });
}
visit(entry);

const wrapped = ordered.map(({ file, text }) => {
  const imports = [...text.matchAll(IMPORT)].map(([, names, imported]) =>
    `const { ${names.trim().replace(/\s+as\s+/g, ": ")} } = ${variable(imported)};`);
  const exported = [...text.matchAll(EXPORT)].map(([, name]) => name);
  const body = text.replace(IMPORT, "").replace(EXPORT, (whole) => whole.replace(/^export\s+/, ""));
  return `// ${basename(file)}\nconst ${variable(file)} = (() => {\n${imports.join("\n")}\n${body}\n` +
    `return { ${exported.join(", ")} };\n})();\n`;
});
writeFileSync(output, `// Made by scripts/web-bundle.mjs from the page's modules.\n"use strict";\n(() => {\n${wrapped.join("\n")}})();\n`);
