// Puts the page's folder into one HTML file that works opened from disk:
// its style sheet and scripts inline, nothing asked for outside it.
//   node scripts/web-single-file.mjs SITE_FOLDER OUTPUT.html
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

const [site, output] = process.argv.slice(2);
const read = (name) => readFileSync(join(site, name), "utf8");
// A script's text may not hold the end of its own element.
const inlineScript = (text) => text.replace(/<\/(script)/gi, "<\\/$1").replace(/<!--/g, "<\\!--");

let page = read("index.html");
page = page.replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => `<style>\n${read(name)}</style>`);
page = page.replace(/<script src="([^"]+)"><\/script>/g, (_, name) => `<script>\n${inlineScript(read(name))}</script>`);
// The engine's WebAssembly, gzipped and in base64 (the worker unpacks it).
page = page.replace(/<script type="application\/wasm" id="([^"]+)" data-src="([^"]+)"><\/script>/g, (_, id, name) =>
  `<script type="application/gzip" id="${id}">\n${gzipSync(readFileSync(join(site, name)), { level: 9 }).toString("base64")}</script>`);
// Code the page runs in a worker, and data: kept as text, not run as the page loads.
page = page.replace(/<script type="([^"]+)" id="([^"]+)" data-src="([^"]+)"><\/script>/g,
  (_, type, id, name) => `<script type="${type}" id="${id}">\n${inlineScript(read(name))}</script>`);
if (/<(script|link)[^>]+(src|href)="(?!data:)/.test(page)) throw new Error("a file is still asked for outside the page");
writeFileSync(output, page);
