// Makes the page's table of translations from the window's translation
// files: every finished message of every context, by context and English
// text, for each language.
//   node scripts/web-translations.mjs OUTPUT.js TS...   (the language from the file name: tobrimeer_nl.ts)
import { readFileSync, writeFileSync } from "node:fs";
import { basename } from "node:path";

const [output, ...files] = process.argv.slice(2);
const entities = { amp: "&", lt: "<", gt: ">", quot: "\"", apos: "'" };
const text = (xml) => xml.replace(/&(amp|lt|gt|quot|apos|#(\d+)|#x([0-9a-f]+));/gi,
  (_, name, decimal, hex) => entities[name] ?? String.fromCodePoint(decimal ? Number(decimal) : parseInt(hex, 16)));

const table = {};
for (const file of files) {
  const language = basename(file).match(/_([a-z]{2}(?:_[A-Z]{2})?)\.ts$/)[1];
  const translations = (table[language] = {});
  const ts = readFileSync(file, "utf8");
  for (const [, context, body] of ts.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
    for (const [, source, translation] of body.matchAll(
      /<message>\s*<source>([^<]*)<\/source>\s*(?:<comment>[^<]*<\/comment>\s*)?<translation>([^<]*)<\/translation>/g)) {
      translations[text(context) + "\u0004" + text(source)] = text(translation);
    }
  }
}
writeFileSync(output, "// Made by scripts/web-translations.mjs from the window's translation files.\n" +
  "var PAGE_TRANSLATIONS = " + JSON.stringify(table) + ";\n");
