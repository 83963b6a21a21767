// Draws docs/page.png: the legend maker opened from disk in Chromium.
//   node scripts/page-picture.mjs   (after scripts/page-test.sh, which builds the page and fetches puppeteer-core)
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const require = createRequire(join(root, "build-web", "page-test", "node_modules", "index.js"));
const puppeteer = require("puppeteer-core");
const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"], headless: true });
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 860 });
await page.goto(pathToFileURL(join(root, "build-web", "tobrimeer.html")).href);
await page.waitForSelector("body[data-ready=yes]");
await page.evaluate(() => localStorage.clear());
await page.reload();
await page.waitForSelector("body[data-ready=yes]");
await page.select("#setting-type", "pie-circles");
await page.select("#setting-style", "atlas");
await page.$eval("#setting-fit", (box) => box.click());
await page.$eval("#setting-max", (input) => { input.value = "12138.6"; input.dispatchEvent(new Event("input")); });
await page.$eval("#setting-thousands", (input) => { input.value = ","; input.dispatchEvent(new Event("input")); });
await new Promise((done) => setTimeout(done, 300));
await page.screenshot({ path: join(root, "docs", "page.png") });
await browser.close();
console.log("docs/page.png");
