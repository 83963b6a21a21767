// The legend maker opened from disk in Chromium and Firefox, driven through
// its controls as a user drives it: the command line's bytes for the golden
// legends, legend files opened and saved, a QGIS project imported with its
// layer chosen, the legend kept over a reload, no request outside the page,
// the keyboard alone, and no accessibility violation (axe-core).
//   node tests/web/page_test.mjs PAGE.html NODE_MODULES_FOLDER
// Ends with "page: N passed, 0 failed".
import { createRequire } from "node:module";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, truncateSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { execFileSync } from "node:child_process";
import { inflateSync } from "node:zlib";

const [pagePath, modules] = process.argv.slice(2);
const require = createRequire(join(modules, "node_modules", "index.js"));
const puppeteer = require("puppeteer-core");
const axePath = require.resolve("axe-core/axe.min.js");
const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const golden = (name) => readFileSync(join(root, "tests", "legend", "golden", name), "utf8");
const fixture = (name) => join(root, "tests", "qgis", name);
const pageUrl = pathToFileURL(pagePath).href;

// Files that are not what their names say: a legend file that is no JSON,
// one of 100 MB (sparse), a .qgz that is no zip.
const scratch = mkdtempSync(join(tmpdir(), "tobrimeer-page-"));
const brokenLegendFile = join(scratch, "broken.tobrimeer");
writeFileSync(brokenLegendFile, "{ \"tobrimeer-legend\": 1, \"title\": ");
const hugeLegendFile = join(scratch, "huge.tobrimeer");
writeFileSync(hugeLegendFile, "");
truncateSync(hugeLegendFile, 100 * 1024 * 1024);
const notAZip = join(scratch, "not-a-zip.qgz");
writeFileSync(notAZip, "PK\u0003\u0004 this is not a zip archive");
const plainQgz = join(scratch, "plain.qgz");
writeFileSync(plainQgz, "<qgis>a project not packed</qgis>");

const browsers = [
  { name: "chromium", options: { executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] } },
  { name: "firefox", options: { browser: "firefox", executablePath: "/usr/bin/firefox-esr" } },
];

// The golden legends whose settings are typed and chosen in the controls
// (after the classic style, since the page starts in the atlas style).
const classicLegends = [
  { golden: "pie.svg", steps: [] },
  { golden: "pie_3_categories.svg", steps: [["categories", "3"]] },
  { golden: "pie_with_circles.svg", steps: [["type", "pie-circles"]] },
  { golden: "circles_separate.svg", steps: [["type", "circles"], ["circles", "separate"]] },
  { golden: "bar.svg", steps: [["type", "bar"]] },
  { golden: "bivariate_3x3.svg",
    steps: [["type", "bivariate"], ["x-title", "Income"], ["y-title", "Density"], ["x-breaks", "0 20 40 60"],
      ["y-breaks", "0; 2.5; 5; 7.5"]] },
  { golden: "key_columns.svg",
    steps: [["type", "classes"], ["categories", "12"], ["columns", "3"], ["fit", true], ["row-label-12", "Last of twelve"]] },
  { golden: "texts_in_lines.svg",
    steps: [["type", "classes"], ["categories", "3"], ["fit", true], ["wrap", true],
      ["title", "Land use, 2023\nArea of the municipalities of Gelderland by use of land"],
      ["description1", "In hectares\nSource: CBS"], ["description2", ""], ["omit-empty-descriptions", true],
      ["row-label-1", "Arable land\n(crops)"], ["row-label-2", "Grassland"],
      ["row-label-3", "Forest, nature and water of the Veluwe and the river area"]] },
  { golden: "serif_fitted.svg",
    steps: [["type", "classes"], ["categories", "3"], ["font", "Liberation Serif"], ["fit", true], ["title", "Serif, fitted"]] },
  // Families beyond the default, measured as the command line measures
  // them: Calibri through its metric twin, Devanagari and Thai from the
  // fonts fontconfig takes them from.
  { golden: "dejavu_serif_fitted.svg",
    steps: [["type", "classes"], ["categories", "3"], ["font", "DejaVu Serif"], ["fit", true], ["title", "DejaVu Serif, fitted"]] },
  { golden: "calibri_fitted.svg",
    steps: [["type", "classes"], ["categories", "3"], ["font", "Calibri"], ["fit", true], ["title", "Calibri, fitted"]] },
  { golden: "devanagari_thai_fitted.svg",
    steps: [["type", "classes"], ["categories", "3"], ["fit", true], ["title", "जनसंख्या घनत्व, 2023"],
      ["row-label-2", "ความหนาแน่นของประชากร"]] },
  { golden: "cjk_fitted.svg",
    steps: [["type", "classes"], ["categories", "3"], ["fit", true], ["title", "시군구별 인구 밀도 (2020년 인구주택총조사)"],
      ["row-label-2", "市区町村別の面積（平方キロメートル）"]] },
  { golden: "wrapped_by_unicode.svg",
    steps: [["type", "classes"], ["categories", "3"], ["wrap", true], ["width", "120"],
      ["title", "各省人口密度（2020年）各省人口密度比较"], ["row-label-2", "Schwarzwald-Baar-Kreis und Ortenaukreis"]] },
  // Proportional lines, chosen and sized in the controls.
  { golden: "lines.svg",
    steps: [["type", "lines"], ["size", "8"], ["max", "23417"], ["thousands", ","], ["label-size", "8"],
      ["circle-color", "#3366cc"]] },
  { golden: "escaped_texts.svg",
    steps: [["title", "A & B <x>"], ["description1", "Légende m²"], ["row-label-1", "Tom & \"Jerry\""]] },
];
const legends = classicLegends.map(({ golden, steps }) => ({ golden, steps: [["style", "classic"], ...steps] }));

let passed = 0, failed = 0;
function check(what, ok, detail = "") {
  if (ok) {
    ++passed;
    console.log(`ok: ${what}`);
  } else {
    ++failed;
    console.log(`FAILED: ${what}${detail ? ": " + detail : ""}`);
  }
}

// The page as first opened: nothing kept. Leaving a changed legend asks
// first (beforeunload): the tests let it go.
async function fresh(page) {
  await page.evaluate(async () => {
    if (window.tobrimeerPage) {
      await tobrimeerPage.idle();
      tobrimeerPage.markSaved();
    }
    localStorage.clear();
  });
  await page.goto(pageUrl);
  await page.waitForSelector("body[data-ready=yes]");
}

async function enter(page, key, value) {
  const cell = /^row-(label|colour)-(\d+)$/.exec(key);
  if (cell) {
    const selector = `#grid tbody tr:nth-child(${cell[2]}) ` +
      (cell[1] === "label" ? "td:nth-child(2) textarea" : "td:nth-child(3) input[type=text]");
    // New rows show once the engine gave them, as a user sees them come.
    await page.waitForSelector(selector);
    await clear(page, selector);
    await page.type(selector, value);
    return;
  }
  const selector = `#setting-${key}`;
  if (value === true) {
    // Focused first, as a user scrolls a box into view: on a narrow window
    // the pinned legend covers the top of the settings.
    await page.focus(selector);
    await page.click(selector);
    return;
  }
  const tag = await page.$eval(selector, (input) => input.tagName);
  if (tag === "SELECT") {
    await page.select(selector, value);
    return;
  }
  await clear(page, selector);
  await page.type(selector, value);
}

// A text box emptied as a user empties it: the page hears of it.
async function clear(page, selector) {
  await page.$eval(selector, (input) => {
    input.value = "";
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

const svgText = (page) => page.evaluate(() => tobrimeerPage.svgBlob().text());
const settled = (page) => page.evaluate(() => tobrimeerPage.idle());

// Questions the page asks (confirm): answered as `answers.next` says, and noted.
function answerDialogs(page) {
  const answers = { next: true, asked: [] };
  page.on("dialog", async (dialog) => {
    answers.asked.push(dialog.message());
    if (dialog.type() !== "confirm" || answers.next) await dialog.accept();
    else await dialog.dismiss();
  });
  return answers;
}

async function testBrowser(browser, name) {
  const page = await browser.newPage();
  const answers = answerDialogs(page);
  const outside = [];
  page.on("request", (request) => {
    if (!/^(file|data|blob):/.test(request.url())) outside.push(request.url());
  });
  await page.goto(pageUrl);
  await fresh(page);
  const started = Date.now();
  await page.reload();
  await page.waitForSelector("body[data-ready=yes]");
  const shownAt = await page.evaluate(() => tobrimeerPage.shownAt());
  console.log(`${name}: first legend shown ${shownAt.toFixed(0)} ms after the page opened ` +
    `(${Date.now() - started} ms after the reload was asked)`);

  // How long a keystroke takes to show (figures for docs/performance.md, not a test).
  const times = (runs) => page.evaluate((runs) => tobrimeerPage.keystrokeTimes(runs), runs);
  const timesSaid = ({ shown, drawn, inNextFrame }, runs) =>
    `in the page after ${shown.toFixed(1)} ms, drawn after ${drawn.toFixed(1)} ms, in the next frame ${inNextFrame} of ${runs}`;
  const small = await times(31);
  const word = await typedWordTimes(page, 9);
  await enter(page, "categories", "1000");
  await settled(page);
  const large = await times(15);
  const largeWord = await typedWordTimes(page, 9);
  await enter(page, "categories", "12");
  await settled(page);
  console.log(`${name}: a keystroke's legend (medians): default ${timesSaid(small, 31)}; 1,000 categories ${timesSaid(large, 15)}`);
  console.log(`${name}: a word typed into the title key by key, 60 ms apart: its legend in the page ` +
    `${word.toFixed(1)} ms after the last key went down (default legend), ${largeWord.toFixed(1)} ms (1,000 categories), medians of 9`);

  // Keystroke by keystroke the preview writes only the changed lines again:
  // each legend's drawing must be what its code gives drawn afresh.
  const drawnDifferently = [], ways = new Set();
  for (const legend of legends) {
    await fresh(page);
    for (const [key, value] of legend.steps) {
      await enter(page, key, value);
      await settled(page);
      ways.add((await page.evaluate(() => tobrimeerPage.previewDrawn())).how);
    }
    await settled(page);
    const svg = await svgText(page);
    check(`${name}: ${legend.golden} through the controls`, svg === golden(legend.golden),
      svg.slice(0, 300).replace(/\r\n/g, "⏎"));
    if (!(await page.evaluate(() => tobrimeerPage.previewDrawn())).same) drawnDifferently.push(legend.golden);
  }
  check(`${name}: the preview, patched at each keystroke, is each legend drawn afresh`,
    !drawnDifferently.length && ways.has("patched") && ways.has("drawn"), `${drawnDifferently} ${[...ways]}`);

  // A family the page does not carry is said plainly, with those it measures.
  await fresh(page);
  await enter(page, "font", "Verdana");
  await enter(page, "fit", true);
  await settled(page);
  const verdanaSaid = await page.$eval("#warnings", (list) => list.textContent);
  check(`${name}: a family the page does not carry is said with the families it measures`,
    /the page cannot measure Verdana; it measures with Liberation Sans: fit and wrap may differ/i.test(verdanaSaid) &&
      /Carlito/.test(verdanaSaid) && /Calibri/.test(verdanaSaid), verdanaSaid);

  // The preview shows the texts at their sizes in every browser: its copy
  // of a classic legend, whose sizes have no unit, gives them theirs; the
  // bytes stay the command line's. The atlas style writes the unit itself.
  const atlasCode = await svgText(page);
  await enter(page, "style", "classic");
  await settled(page);
  const previewCode = await page.evaluate(() => tobrimeerPage.preview());
  check(`${name}: the preview's copy gives the font sizes their unit`,
    /font-size:10px/.test(previewCode) && !/font-size:\d+(\.\d+)?[;"]/.test(previewCode) &&
      /font-size:10[;"]/.test(await svgText(page)) && /font-size:10px/.test(atlasCode), atlasCode.slice(0, 400));

  // Numbers are read as the command line reads them: a comma is a point,
  // a word is said at its setting, and the legend shown is marked as old.
  await fresh(page);
  await enter(page, "width", "212,5");
  await settled(page);
  const comma = await svgText(page);
  await enter(page, "width", "abc");
  await settled(page);
  const wordSaid = await page.$eval("#setting-width-error", (note) => note.textContent);
  const staleShown = await page.$eval("#stale", (note) => !note.hidden);
  check(`${name}: a width of 212,5 and of abc`,
    comma.includes('width="212.5pt"') && /^Width \(pt\): Real number expected/.test(wordSaid) && staleShown &&
      (await svgText(page)) === comma, wordSaid);
  await enter(page, "width", "160");
  await settled(page);
  check(`${name}: the legend is no longer marked once it builds`, await page.$eval("#stale", (note) => note.hidden));

  // 100,000 categories are built in the engine's worker: the page answers
  // while it works, and storage keeps only the rows a legend draws.
  await fresh(page);
  await page.select("#setting-type", "classes");
  await enter(page, "categories", "100000");
  // The page's own script sees the build under way: the page answers meanwhile.
  const answered = await page.waitForFunction(() => document.getElementById("result").getAttribute("aria-busy") === "true",
    { timeout: 120000 }).then(() => true, () => false);
  await page.evaluate(() => tobrimeerPage.idle());
  const drawn = await svgText(page);
  const beyond = await page.$eval("#grid-more", (note) => note.textContent);
  await enter(page, "categories", "3");
  await settled(page);
  const keptRows = await page.evaluate(() => tobrimeerPage.kept().settings.rows.length);
  check(`${name}: 100,000 categories built while the page answers; three kept`,
    answered && drawn.includes(">Label 100000<") && keptRows === 3 && /501 .*100000/.test(beyond),
    `${answered} ${keptRows} ${beyond}`);

  // Break values in the grid: a class's upper value is the next one's lower,
  // and the grid and the setting show the same list.
  await fresh(page);
  await page.select("#setting-type", "classes");
  await enter(page, "categories", "3");
  await settled(page);
  const hiddenBefore = await page.$eval("#grid", (grid) => !grid.classList.contains("with-breaks"));
  await page.select("#setting-class-labels", "breaks");
  const boundary = (at) => `#grid tbody input[data-boundary="${at}"]`;
  for (const [at, value] of [[0, "0"], [1, "50"], [2, "200"], [3, "1000"]]) {
    await page.type(boundary(at), value);
  }
  await page.$eval("#grid tbody tr:nth-child(2) input[data-boundary='2']", (input) => {
    input.value = "150";
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
  await settled(page);
  const field = await page.$eval("#setting-breaks", (input) => input.value);
  const secondTo = await page.$eval("#grid tbody tr:nth-child(3) input[data-boundary='2']", (input) => input.value);
  const breaksSvg = await svgText(page);
  check(`${name}: break values typed in the grid`,
    hiddenBefore && field === "0; 50; 150; 1000" && secondTo === "150" && breaksSvg.includes(">150<"),
    `${field} ${secondTo}`);

  // The palettes are offered from the engine's list; one chosen colours the
  // rows that have no colour of their own, in any case.
  await fresh(page);
  await page.select("#setting-type", "classes");
  await enter(page, "categories", "3");
  await settled(page);
  const offered = await page.$$eval("#setting-palette-choices option", (options) => options.map((o) => o.value));
  await enter(page, "palette", "blues");
  await settled(page);
  const paletteSvg = await svgText(page);
  check(`${name}: a palette chosen from the offered list colours the key`,
    offered.includes("Blues") && offered.includes("viridis") && !offered.includes("StevensPinkBlue") &&
      ["#deebf7", "#9ecae1", "#3182bd"].every((colour) => paletteSvg.includes(colour)),
    `${offered.length} offered`);
  // A bivariate grid is offered its bivariate schemes alone, in the list
  // with swatches too, and shows a row per cell, whose colour it takes.
  await page.select("#setting-type", "bivariate");
  await settled(page);
  const swatchesShown = await page.$$eval("#palette-list [role=option]", (options) =>
    options.filter((option) => !option.hidden).map((option) => option.dataset.name));
  const startRows = await page.$$eval("#grid tbody tr", (rows) => rows.length);
  await enter(page, "palette", "");
  await enter(page, "row-colour-3", "#00ff00");
  await settled(page);
  check(`${name}: a new legend's bivariate grid has a row per cell, each cell's colour typed, its swatches its own`,
    startRows === 9 && (await svgText(page)).includes("fill: #00ff00") &&
      swatchesShown.join() === "StevensPinkBlue,StevensBlueRed,StevensGreenBlue,StevensPurpleGold",
    `${startRows} rows; ${swatchesShown.join()}`);
  await enter(page, "grid", "2");
  await settled(page);
  const offeredToAGrid = await page.$$eval("#setting-palette-choices option", (options) => options.map((o) => o.value));
  const gridRows = await page.$$eval("#grid tbody tr", (rows) => rows.length);
  check(`${name}: a bivariate grid is offered its own palettes and shows a row per cell`,
    offeredToAGrid.join() === "StevensPinkBlue,StevensBlueRed,StevensGreenBlue,StevensPurpleGold" && gridRows === 4,
    `${offeredToAGrid.join()} ${gridRows} rows`);

  // A kind's own settings can be changed once it is chosen, the others not.
  await fresh(page);
  const enabled = async () => page.$eval("#setting-max", (input) => !input.disabled);
  const before = await enabled();
  await page.select("#setting-type", "pie-circles");
  const widthTyped = await page.$eval("#setting-width", (input) => !input.disabled);
  await page.focus("#setting-fit");
  await page.click("#setting-fit");
  const widthFitted = await page.$eval("#setting-width", (input) => input.disabled);
  check(`${name}: the settings the kind reads are the ones enabled, and a fitted width is not typed`,
    !before && (await enabled()) && widthTyped && widthFitted);

  // Circles take the key's settings once a key of classes stands beside them.
  await fresh(page);
  await page.select("#setting-type", "circles");
  const breaksOff = await page.$eval("#setting-breaks", (input) => input.disabled);
  await page.select("#setting-key", "classes");
  await settled(page);
  const breaksOn = await page.$eval("#setting-breaks", (input) => !input.disabled);
  const keyedSvg = await svgText(page);
  const keyPalettes = await page.$$eval("#palette-list [role=option]", (options) =>
    options.filter((option) => !option.hidden).map((option) => option.dataset.name));
  check(`${name}: circles with a key of classes beside them take the key's settings and palettes and draw the key`,
    breaksOff && breaksOn && keyedSvg.includes("Colored boxes with category names") &&
      keyPalettes.includes("Blues") && !keyPalettes.some((palette) => palette.startsWith("Stevens")),
    keyPalettes.join());

  // A legend file opened and saved again gives its bytes; its settings show.
  await fresh(page);
  const legendInput = await page.$("#legend-file");
  await legendInput.uploadFile(join(root, "tests", "legend", "golden", "land_use.tobrimeer"));
  await page.waitForFunction(() => document.getElementById("setting-title").value === "Land use");
  const saved = await page.evaluate(async () => (await tobrimeerPage.legendFileBlob()).text());
  check(`${name}: a legend file opened and saved again`, saved === golden("land_use.tobrimeer"));
  const openedSvg = await svgText(page);
  check(`${name}: a legend file opened draws its legend`,
    openedSvg.includes("Land use") && openedSvg.trimEnd().endsWith("</svg>"), openedSvg.slice(0, 200));

  // A QGIS project: the layer chosen, its breaks taken.
  await fresh(page);
  await (await page.$("#qgis-file")).uploadFile(fixture("landuse.qgz"));
  await page.waitForSelector("#layer-choice:not([hidden])");
  await page.select("#layer", "density");
  await page.click("#import-layer");
  await page.waitForFunction(() => document.getElementById("setting-breaks").value === "0; 50; 200; 1000; 5000");
  check(`${name}: a .qgz project's layer imported`, (await page.$eval("#setting-title", (i) => i.value)) === "density");
  // Not a zip: said, nothing lost.
  await (await page.$("#qgis-file")).uploadFile(fixture("landuse.qgs"));
  await page.waitForFunction(() => /not|cannot|layer/i.test(document.getElementById("status").textContent));
  check(`${name}: the imported legend stays after a failed import`,
    (await page.$eval("#setting-breaks", (i) => i.value)) === "0; 50; 200; 1000; 5000");
  // A style imported after it takes nothing of its breaks.
  await (await page.$("#qgis-file")).uploadFile(fixture("landuse_categorized.qml"));
  await page.waitForFunction(() => document.getElementById("setting-breaks").value === "");
  await settled(page);
  check(`${name}: a second import draws its own classes`,
    (await page.$eval("#setting-class-labels", (i) => i.value)) === "rows" && (await svgText(page)).includes("<svg"));

  // Files that are not what they claim: said, the legend kept.
  const shown = await svgText(page);
  await (await page.$("#legend-file")).uploadFile(brokenLegendFile);
  await page.waitForFunction(() => /broken\.tobrimeer/.test(document.getElementById("status").textContent));
  await (await page.$("#legend-file")).uploadFile(hugeLegendFile);
  await page.waitForFunction(() => /larger than 64 MB/.test(document.getElementById("status").textContent));
  await (await page.$("#qgis-file")).uploadFile(notAZip);
  await page.waitForFunction(() => /not-a-zip\.qgz/.test(document.getElementById("status").textContent));
  check(`${name}: broken, huge and false files are said and nothing is lost`, (await svgText(page)) === shown);
  // Pasted code that is not SVG: said at the code, the last drawing kept;
  // the next legend built clears the note.
  const drawing = await page.evaluate(() => tobrimeerPage.drawing());
  await page.$eval("#svg-code", (code) => {
    code.value = "<svg><unclosed";
    code.dispatchEvent(new Event("input", { bubbles: true }));
  });
  await page.waitForFunction(() => /cannot be drawn/.test(document.getElementById("code-note").textContent));
  const kept = (await page.evaluate(() => tobrimeerPage.drawing())) === drawing;
  // Pasted code that would run something is drawn as a picture, which runs nothing.
  await page.$eval("#svg-code", (code) => {
    code.value = '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" onload="window.ran = true">' +
      '<rect width="9" height="9"/><image href="x.png" onerror="window.ran = true"/></svg>';
    code.dispatchEvent(new Event("input", { bubbles: true }));
  });
  await new Promise((done) => setTimeout(done, 300));
  const hostile = await page.evaluate(() => ({ how: tobrimeerPage.previewDrawn().how, ran: window.ran === true }));
  await enter(page, "title", "Drawn again");
  await settled(page);
  check(`${name}: pasted code that is not SVG is said at the code, the drawing kept`,
    kept && (await page.$eval("#code-note", (note) => note.hidden)));
  const again = await page.evaluate(() => tobrimeerPage.previewDrawn());
  // Code typed by hand is read as the SVG file's readers read it, and drawn
  // in the page only where it can load nothing.
  const svgOpen = '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="20">';
  const handCodes = [
    { code: `${svgOpen}\n<rect width="9" height="9" style="fill:u\\72l(http://example.com/a.svg#a)"/>\n</svg>`, how: "picture" },
    { code: `${svgOpen}\n<rect width="9" height="9" style="cursor:image-set('x.png' 1x)"/>\n</svg>`, how: "picture" },
    { code: '<svg width="60" height="20">\n<rect width="9" height="9"/>\n</svg>', how: "picture" },
    { code: `${svgOpen}\n<RECT width="9" height="9"/>\n</svg>`, how: "picture" },
    { code: `<!DOCTYPE svg [ <!ENTITY who "declared entity"> ]>\n${svgOpen}\n<text y="9">&who;</text>\n</svg>`,
      how: "drawn", text: "declared entity" },
    { code: `${svgOpen}\n<rect width="9" height="9" style="fill:rgb(200, 0, 0)" transform="translate(2 2)"/>\n</svg>`,
      how: "drawn" },
    // A closing tag that moves: the square after it is no longer in the red group.
    { code: `${svgOpen}\n<g style="fill:red">\n<rect width="9" height="9"/>\n</g>\n<rect x="20" width="9" height="9"/>\n\n</svg>`,
      how: "drawn" },
    { code: `${svgOpen}\n<g style="fill:red">\n<rect width="9" height="9"/>\n\n<rect x="20" width="9" height="9"/>\n</g>\n</svg>`,
      how: "drawn" },
  ];
  const handDrawn = [];
  for (const { code, how, text } of handCodes) {
    const drawn = await page.$eval("#svg-code", async (box, code) => {
      box.value = code;
      box.dispatchEvent(new Event("input", { bubbles: true }));
      await new Promise((done) => setTimeout(done, 50));
      return { ...tobrimeerPage.previewDrawn(), drawing: tobrimeerPage.drawing() };
    }, code);
    if (drawn.how !== how || (how === "drawn" && !drawn.same) || (text && !drawn.drawing.includes(text)))
      handDrawn.push(`${code.slice(0, 60)}: ${JSON.stringify(drawn).slice(0, 200)}`);
  }
  check(`${name}: code typed by hand is drawn as its file reads, in the page only where it loads nothing`,
    !handDrawn.length, handDrawn.join("; "));
  await enter(page, "title", "Drawn again");
  await settled(page);
  check(`${name}: pasted code that would run something is a picture, and nothing runs`,
    hostile.how === "picture" && !hostile.ran && again.how !== "picture" && again.same, JSON.stringify({ hostile, again }));

  // Kept over a reload.
  await fresh(page);
  await enter(page, "title", "Kept over a reload");
  await settled(page);
  const asks = await page.evaluate(() => {
    const event = new Event("beforeunload", { cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  });
  check(`${name}: leaving a changed legend asks first`, asks);
  await page.evaluate(() => tobrimeerPage.markSaved());
  await page.reload();
  await page.waitForSelector("body[data-ready=yes]");
  check(`${name}: the legend comes back after a reload`,
    (await page.$eval("#setting-title", (i) => i.value)) === "Kept over a reload");

  // The keyboard alone reaches the title and redraws the legend.
  await fresh(page);
  await page.evaluate(() => document.activeElement && document.activeElement.blur());
  let reached = false;
  for (let i = 0; i < 40 && !reached; ++i) {
    await page.keyboard.press("Tab");
    reached = await page.evaluate(() => document.activeElement && document.activeElement.id === "setting-title");
  }
  if (reached) {
    await page.keyboard.down("Control");
    await page.keyboard.press("a");
    await page.keyboard.up("Control");
    await page.keyboard.type("Keys");
    await settled(page);
  }
  check(`${name}: the keyboard alone edits the title`, reached && (await svgText(page)).includes(">Keys<"));

  // Bad text in a setting: said in the page, the last legend kept.
  await enter(page, "title-size", "3");
  await settled(page);
  const said = await page.$eval("#setting-title-size-error", (note) => note.textContent);
  const marked = await page.$eval("#setting-title-size", (input) => input.getAttribute("aria-invalid"));
  check(`${name}: a setting's bad text is said at its control`,
    /Title size/.test(said) && marked === "true" && (await svgText(page)).includes(">Keys<"), said);

  // axe-core finds no violation.
  await fresh(page);
  await page.addScriptTag({ path: axePath });
  const violations = await page.evaluate(async () =>
    (await axe.run(document, { resultTypes: ["violations"] })).violations.map((v) => `${v.id}: ${v.nodes.length}`));
  check(`${name}: no accessibility violation`, violations.length === 0, violations.join(", "));

  check(`${name}: nothing asked for outside the page`, outside.length === 0, outside.join(" "));
  await page.close();

  // In Dutch when the browser asks for it: the page's texts and the engine's messages.
  const dutch = await browser.newPage();
  await dutch.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["nl-NL", "nl"] });
  });
  await dutch.goto(pageUrl);
  await dutch.waitForSelector("body[data-ready=yes]");
  await enter(dutch, "title-size", "3");
  await settled(dutch);
  const button = await dutch.$eval("#open-legend", (b) => b.textContent);
  const error = await dutch.$eval("#setting-title-size-error", (note) => note.textContent);
  const label = await dutch.$eval("label[for=setting-key-shape]", (l) => l.textContent);
  check(`${name}: in Dutch for a Dutch browser`,
    button === "Legendabestand openen…" && label === "Symbool" &&
      error === "Titelgrootte: een aantal punten van 4 tot 144, met ten hoogste één decimaal.", `${button} | ${label} | ${error}`);
  await dutch.evaluate(() => tobrimeerPage.markSaved());
  await dutch.close();
}

// What the page's own web build of the command line writes for ARGS.
function commandLineSvg(...args) {
  const out = join(scratch, "command-line.svg");
  execFileSync("node", [join(dirname(pagePath), "tobrimeer-cli.js"), ...args, "-o", out], { stdio: "ignore" });
  return readFileSync(out, "utf8");
}

const pressed = async (page, keys) => {
  for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
  await page.keyboard.press(keys[keys.length - 1]);
  for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
};
const valueOf = (page, selector) => page.$eval(selector, (input) => input.value);
const statusOf = (page) => page.$eval("#status", (line) => ({ text: line.textContent, error: line.classList.contains("error") }));

// A word typed into the title as a person types it, through the browser's
// own key events: from the last key's keydown until the legend holds the
// whole word, the median in milliseconds (a figure, not a test).
async function typedWordTimes(page, runs) {
  await page.evaluate(() => {
    document.addEventListener("keydown", () => { window.lastKeyDown = performance.now(); }, true);
  });
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const word = `Word${"abcdefghi"[i]}`;
    await page.$eval("#setting-title", (box) => { box.focus(); box.select(); });
    // Watched from within the page while the keys go down: puppeteer holds
    // each key down for the delay, so it returns well after the last keydown.
    await page.evaluate((word) => {
      window.wordShown = (async () => {
        while (!tobrimeerPage.svg().includes(`>${word}<`)) await new Promise((done) => setTimeout(done, 0));
        return performance.now();
      })();
    }, word);
    await page.keyboard.type(word, { delay: 60 });
    times.push(await page.evaluate(async () => (await window.wordShown) - window.lastKeyDown));
  }
  await settled(page);
  return times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
}

// Every way work could be lost: each asks first, or keeps the work.
async function testWorkKept(browser, name) {
  const page = await browser.newPage();
  const answers = answerDialogs(page);
  await page.goto(pageUrl);
  await fresh(page);

  // A new page starts in the atlas style, with the command line's bytes
  // for it, in the preview and in the code box.
  await settled(page);
  const startSvg = await svgText(page);
  check(`${name}: the page starts in the atlas style, its code in the code box`,
    (await page.evaluate(() => tobrimeerPage.settings().style)) === "atlas" &&
      startSvg === commandLineSvg("--style", "atlas") &&
      (await valueOf(page, "#svg-code")) === startSvg.replace(/\r\n/g, "\n"));

  // Undo and redo, of a setting and of a grid cell, by the keys.
  await enter(page, "title", "Undone");
  await settled(page);
  await enter(page, "row-label-2", "Grid edit");
  await settled(page);
  await page.focus("#setting-title");
  await pressed(page, ["Control", "z"]);
  await settled(page);
  const gridUndone = !(await svgText(page)).includes(">Grid edit<") && (await valueOf(page, "#setting-title")) === "Undone";
  await pressed(page, ["Control", "z"]);
  await settled(page);
  const titleUndone = (await valueOf(page, "#setting-title")) === "Legend" && (await svgText(page)).includes(">Legend<");
  await pressed(page, ["Control", "Shift", "z"]);
  await pressed(page, ["Control", "Shift", "z"]);
  await settled(page);
  check(`${name}: Ctrl+Z undoes a grid edit and a setting, Ctrl+Shift+Z redoes them`,
    gridUndone && titleUndone && (await valueOf(page, "#setting-title")) === "Undone" &&
      (await svgText(page)).includes(">Grid edit<"), `${gridUndone} ${titleUndone}`);

  // Opening over unsaved work asks; declined, nothing changes; accepted,
  // the work stays among the recent legends.
  answers.asked.length = 0;
  answers.next = false;
  await (await page.$("#legend-file")).uploadFile(join(root, "tests", "legend", "golden", "land_use.tobrimeer"));
  await settled(page);
  const declined = answers.asked.length === 1 && (await valueOf(page, "#setting-title")) === "Undone";
  answers.next = true;
  await (await page.$("#legend-file")).uploadFile(join(root, "tests", "legend", "golden", "land_use.tobrimeer"));
  await page.waitForFunction(() => document.getElementById("setting-title").value === "Land use");
  const recent = await page.$$eval("#recent option", (options) => options.map((option) => option.textContent));
  check(`${name}: opening over unsaved work asks first, and the work stays among the recent legends`,
    declined && answers.asked.length === 2 && recent.some((text) => text.startsWith("Undone")), recent.join(" | "));
  // A legend file keeps its own style.
  check(`${name}: a legend file keeps its own style`,
    (await page.evaluate(() => tobrimeerPage.settings().style)) === "classic");

  // An import starts from a new legend: nothing of the one before stays.
  await enter(page, "thousands", ",");
  await enter(page, "prefix", "≈");
  await settled(page);
  answers.asked.length = 0;
  await (await page.$("#qgis-file")).uploadFile(fixture("landuse_categorized.qml"));
  await page.waitForFunction(() => document.getElementById("setting-thousands").value === "");
  check(`${name}: an import over unsaved work asks, and starts from a new legend in its own style`,
    answers.asked.length === 1 && (await valueOf(page, "#setting-prefix")) === "" &&
      (await page.evaluate(() => tobrimeerPage.settings().style)) === "atlas");

  // New legend asks over unsaved work.
  await enter(page, "title", "Before the new one");
  await settled(page);
  answers.asked.length = 0;
  await page.click("#new-legend");
  await page.waitForFunction(() => document.getElementById("setting-title").value === "Legend");
  check(`${name}: New legend asks over unsaved work`, answers.asked.length === 1);

  // Code edited by hand is kept with the legend over a reload; a setting
  // changed over it asks, and declined keeps the code.
  const handCode = '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">\n<rect width="9" height="9"/>\n</svg>';
  await page.$eval("#svg-code", (box, code) => {
    box.value = code;
    box.dispatchEvent(new Event("input", { bubbles: true }));
  }, handCode);
  await settled(page);
  await page.evaluate(() => tobrimeerPage.markSaved());
  await page.reload();
  await page.waitForSelector("body[data-ready=yes]");
  const keptCode = (await svgText(page)) === handCode && (await valueOf(page, "#svg-code")) === handCode;
  answers.asked.length = 0;
  answers.next = false;
  await page.type("#setting-title", "!");
  await settled(page);
  const stillHand = (await svgText(page)) === handCode && (await valueOf(page, "#setting-title")) === "Legend";
  answers.next = true;
  await page.type("#setting-title", "!");
  await settled(page);
  check(`${name}: code edited by hand is kept over a reload, and a setting changed over it asks`,
    keptCode && stillHand && answers.asked.length === 2 && (await svgText(page)).includes(">Legend!<"),
    `${keptCode} ${stillHand} ${answers.asked.length}`);

  // Every tab keeps its own legend: a second tab starts anew, and each
  // legend is offered among the recent ones.
  const other = await browser.newPage();
  answerDialogs(other);
  await other.goto(pageUrl);
  await other.waitForSelector("body[data-ready=yes]");
  const ownStart = (await valueOf(other, "#setting-title")) === "Legend";
  await enter(other, "title", "Second tab");
  await settled(other);
  // A tab in the background draws no frame: each is brought to the front to be edited.
  await page.bringToFront();
  await enter(page, "title", "First tab");
  await settled(page);
  await other.bringToFront();
  await other.evaluate(() => tobrimeerPage.markSaved());
  await other.reload();
  await other.waitForSelector("body[data-ready=yes]");
  const secondKept = await valueOf(other, "#setting-title");
  await other.focus("#recent");
  const offered = await other.$$eval("#recent option", (options) => options.map((option) => option.textContent));
  check(`${name}: every tab keeps its own legend and offers the others`,
    ownStart && secondKept === "Second tab" && offered.some((text) => text.startsWith("First tab")),
    `${secondKept} | ${offered.join(" | ")}`);
  await other.close();
  await page.bringToFront();
  await page.evaluate(() => tobrimeerPage.markSaved());
  await page.close();
}

// The smaller faults, each as a user meets it.
async function testSmallerPoints(browser, name) {
  const page = await browser.newPage();
  answerDialogs(page);
  await page.goto(pageUrl);
  await fresh(page);
  // Downloads are noted, not made.
  await page.evaluate(() => {
    window.downloads = [];
    HTMLAnchorElement.prototype.click = function () { window.downloads.push(this.download); };
  });

  // A width of "abc": neither the SVG nor the legend file is written.
  await enter(page, "width", "abc");
  await settled(page);
  await page.click("#download-svg");
  await page.click("#save-legend");
  await settled(page);
  const written = await page.evaluate(() => window.downloads.length);
  const refusal = await statusOf(page);
  check(`${name}: settings with an error give no download and no legend file`,
    written === 0 && refusal.error && /Width/.test(refusal.text), `${written} ${JSON.stringify(refusal)}`);
  await enter(page, "width", "160");
  await settled(page);

  // A .qgz that is no zip, and a dropped file the page does not open.
  await (await page.$("#qgis-file")).uploadFile(plainQgz);
  await page.waitForFunction(() => /plain\.qgz/.test(document.getElementById("status").textContent));
  const noZip = await statusOf(page);
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.items.add(new File(["a;b\n1;2\n"], "table.csv", { type: "text/csv" }));
    document.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  });
  const dropped = await statusOf(page);
  check(`${name}: a .qgz that is no zip and a dropped .csv are said as errors of their own`,
    noZip.error && /not a QGIS project/.test(noZip.text) && dropped.error && /table\.csv cannot be opened/.test(dropped.text),
    `${noZip.text} | ${dropped.text}`);
  // The file's error leaves the header once the user edits on.
  await enter(page, "title", "Land use");
  await settled(page);
  const editedOn = await statusOf(page);
  check(`${name}: a file's error leaves the header at the next edit`,
    !editedOn.error && !/table\.csv/.test(editedOn.text), JSON.stringify(editedOn));

  // A negative category count is refused at its field.
  await page.select("#setting-type", "classes");
  await enter(page, "categories", "-1");
  await settled(page);
  const refused = await page.$eval("#setting-categories-error", (note) => note.hidden ? "" : note.textContent);
  check(`${name}: categories -1 is refused at its field`, /Categories/.test(refused) &&
    (await page.$eval("#stale", (note) => !note.hidden)), refused);
  // The grid's rows are the count the engine reads: "+4" is four; "4 x"
  // does not read, is said at its field, and the grid keeps its rows.
  const rowsFor = async (count) => {
    await enter(page, "categories", count);
    await settled(page);
    return page.$$eval("#grid tbody tr", (rows) => rows.length);
  };
  const signed = await rowsFor("+4");
  const signedSvg = await svgText(page);
  const unread = await rowsFor("4 x");
  const unreadSaid = await page.$eval("#setting-categories-error", (note) => note.hidden ? "" : note.textContent);
  check(`${name}: the grid shows the rows of the count as the engine reads it`,
    signed === 4 && signedSvg.includes(">Label 4<") && unread === 4 && /Categories/.test(unreadSaid),
    `${signed} ${unread} ${unreadSaid}`);
  await enter(page, "categories", "3");
  await settled(page);

  // Warnings are sentences.
  await enter(page, "width", "20");
  await settled(page);
  const warnings = await page.$$eval("#warnings li", (items) => items.map((item) => item.textContent));
  check(`${name}: warnings start with a capital`, warnings.length > 0 && warnings.every((text) => /^\p{Lu}/u.test(text)),
    warnings.join(" | "));

  // A title of two lines shows both in its field.
  await enter(page, "title", "First line\nSecond line");
  check(`${name}: a title of two lines shows both`, (await page.$eval("#setting-title", (box) => box.rows)) >= 2);

  // The slips a careful developer makes in the page.
  // An attribute the next legend drops goes from the preview too: the
  // circles carry their opacity below 1 only.
  await page.select("#setting-type", "circles");
  await enter(page, "fill-opacity", "0.5");
  await settled(page);
  await enter(page, "fill-opacity", "1");
  await settled(page);
  const opacity = await page.evaluate(() => ({ ...tobrimeerPage.previewDrawn(), drawing: tobrimeerPage.drawing() }));
  check(`${name}: an opacity of 0.5 and then 1 leaves no half opacity in the preview`,
    opacity.same && !/opacity=0\.5|opacity:\s*0\.5/.test(opacity.drawing), JSON.stringify(opacity).slice(0, 300));
  // The last To cell emptied leaves no empty breaks behind.
  await page.select("#setting-type", "classes");
  await page.select("#setting-class-labels", "breaks");
  const boundary = (at) => `#grid tbody input[data-boundary="${at}"]`;
  await page.type(boundary(0), "0");
  await page.type(boundary(2), "7");
  await clear(page, boundary(2));
  await settled(page);
  const breaks = await valueOf(page, "#setting-breaks");
  check(`${name}: the last To cell emptied leaves the breaks before it`, breaks === "0", JSON.stringify(breaks));
  // At a laptop's size the break columns leave the labels their room.
  await page.setViewport({ width: 1366, height: 768 });
  const labelWidth = await page.$eval("#grid tbody tr:nth-child(1) td:nth-child(2) textarea", (box) => box.offsetWidth);
  check(`${name}: with the break columns the labels keep their room`, labelWidth >= 150, String(labelWidth));
  // A kind without a key shows no break columns.
  const withBreaks = () => page.$eval("#grid", (grid) => grid.classList.contains("with-breaks"));
  const shownForClasses = await withBreaks();
  await page.select("#setting-type", "circles");
  check(`${name}: a kind without a key shows no break columns`, shownForClasses && !(await withBreaks()));

  // At a laptop's, a desktop's and a phone's size the page is no wider
  // than the window (Firefox's scroll bar takes room of its own).
  const tooWide = [];
  for (const [width, height] of [[1366, 768], [1920, 1080], [390, 844]]) {
    await page.setViewport({ width, height });
    const sizes = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    if (sizes[0] > sizes[1]) tooWide.push(`${width}: ${sizes}`);
  }
  check(`${name}: the page is no wider than the window at 1366, 1920 and 390 pixels`, !tooWide.length, tooWide.join("; "));

  // On a phone the legend stays in view above the setting being edited.
  await page.setViewport({ width: 390, height: 844 });
  await page.focus("#setting-no-frame");
  const inView = await page.evaluate(() => {
    const legend = document.getElementById("preview-frame").getBoundingClientRect();
    const field = document.getElementById("setting-no-frame").getBoundingClientRect();
    return legend.bottom > 0 && legend.top < innerHeight && field.top >= legend.bottom - 1 && field.bottom <= innerHeight;
  });
  check(`${name}: on a phone the legend is in view above the field being edited`, inView);
  // The pinned legend shows whole, and the grid's colour pickers are not cut.
  await enter(page, "type", "pie");
  await settled(page);
  await page.focus("#setting-title");
  const whole = await page.evaluate(() => {
    const pinned = document.getElementById("result").getBoundingClientRect();
    const drawing = document.getElementById("preview-drawing").shadowRoot.querySelector("svg").getBoundingClientRect();
    const grid = document.getElementById("categories").getBoundingClientRect();
    const pickers = [...document.querySelectorAll("#grid input[type=color]")].map((picker) => picker.getBoundingClientRect());
    return { drawn: drawing.top >= pinned.top && drawing.bottom <= pinned.bottom && drawing.right <= pinned.right,
      pickers: pickers.length > 0 && pickers.every((picker) => picker.right <= grid.right && picker.width > 10) };
  });
  check(`${name}: on a phone the pinned legend shows whole and the colour pickers are not cut`,
    whole.drawn && whole.pickers, JSON.stringify(whole));
  check(`${name}: the page has its icon inside it`,
    await page.$eval("link[rel=icon]", (link) => link.getAttribute("href").startsWith("data:image/svg+xml,")));

  await page.evaluate(() => tobrimeerPage.markSaved());
  await page.close();

  // In Dutch: tooltips, choices and a new legend's texts.
  const dutch = await browser.newPage();
  await dutch.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["nl-NL", "nl"] });
  });
  await dutch.goto(pageUrl);
  await fresh(dutch);
  const tip = await dutch.$eval("#setting-title-size", (input) => input.title);
  const values = await valueOf(dutch, "#setting-values");
  const title = await valueOf(dutch, "#setting-title");
  const label = await dutch.$eval("#grid tbody tr:nth-child(1) td:nth-child(2) textarea", (box) => box.value);
  const outline = await valueOf(dutch, "#setting-outline-color");
  const gridLabel = await dutch.$eval("label[for=setting-grid]", (label) => label.textContent);
  const rampTip = await dutch.$eval("#setting-ramp-length", (input) => input.title);
  await enter(dutch, "categories", "7");
  await settled(dutch);
  const addedLabel = await dutch.$eval("#grid tbody tr:nth-child(7) td:nth-child(2) textarea", (box) => box.value);
  const kindShown = await dutch.$eval("#setting-type", (list) => list.selectedOptions[0].text);
  const positions = await dutch.$$eval("#setting-circles option", (options) => options.map((option) => option.text));
  // A message that names its setting itself is not named twice.
  await enter(dutch, "type", "ramp");
  await enter(dutch, "ramp", "red; nonsense");
  await settled(dutch);
  const rampSaid = await dutch.$eval("#setting-ramp-error", (note) => note.textContent);
  check(`${name}: in Dutch, the tooltips, the choices and a new legend's texts`,
    /^Lettergrootte/.test(tip) && values === "vast" && title === "Legenda" && label === "Categorie 1" &&
      addedLabel === "Categorie 7" && gridLabel === "Raster" && /^Lengte van het kleurverloop/.test(rampTip) &&
      /^Kleuren van het verloop: /.test(rampSaid) &&
      outline === "zwart" && kindShown === "Cirkeldiagram" && positions.join() === "Overlappend,Los van elkaar" &&
      (await dutch.evaluate(() => tobrimeerPage.settings().values)) === "fixed" &&
      (await dutch.evaluate(() => tobrimeerPage.settings()["outline-color"])) === "black",
    `${tip} | ${values} | ${title} | ${label} | ${addedLabel} | ${gridLabel} | ${rampTip} | ${rampSaid} | ${outline} | ${kindShown} | ${positions}`);
  await dutch.evaluate(() => tobrimeerPage.markSaved());
  await dutch.close();
}

// The legend as a PNG, a PDF and in layers; the palettes with their
// swatches; the kinds named as the engine's table names them.
async function testFilesOut(browser, name) {
  const page = await browser.newPage();
  answerDialogs(page);
  await page.goto(pageUrl);
  await fresh(page);
  await settled(page);
  const size = await page.evaluate(() => {
    const root = new DOMParser().parseFromString(tobrimeerPage.svg(), "image/svg+xml").documentElement;
    return { width: parseFloat(root.getAttribute("width")), height: parseFloat(root.getAttribute("height")) };
  });
  // Bytes as text, a character a byte, to be read here; null where the page writes nothing.
  const written = (what) => page.evaluate(async (what) => {
    const blob = await tobrimeerPage[what]();
    if (!blob) return null;
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = "";
    for (let at = 0; at < bytes.length; at += 8192) text += String.fromCharCode(...bytes.subarray(at, at + 8192));
    return text;
  }, what);

  // A PNG of the legend's size at the chosen resolution, which it records.
  await clear(page, "#dpi");
  await page.type("#dpi", "144");
  const png = await written("pngFile");
  const word = (at) => Buffer.from(png.slice(at, at + 4), "latin1").readUInt32BE(0);
  const pixels = png && { width: word(16), height: word(20), phys: png.slice(37, 41), perMetre: word(41) };
  check(`${name}: a PNG of the legend's size at 144 dpi, its resolution recorded`,
    png && png.startsWith("\x89PNG") && pixels.width === Math.round(size.width * 2) &&
      pixels.height === Math.round(size.height * 2) && pixels.phys === "pHYs" && pixels.perMetre === Math.round(144 / 0.0254),
    JSON.stringify({ size, pixels }));
  // A resolution out of range is said at its box, and nothing is written.
  await clear(page, "#dpi");
  await page.type("#dpi", "9999");
  const refused = await written("pngFile");
  const said = await statusOf(page);
  check(`${name}: a resolution out of range writes no PNG and is said`,
    refused === null && said.error && /PNG \(dpi\).*36 to 2400/.test(said.text), said.text);
  await clear(page, "#dpi");
  await page.type("#dpi", "300");

  // A PDF of one page of the legend's size in points, its texts as texts.
  const pdf = await written("pdfFile");
  const contents = [...(pdf || "").matchAll(/stream\r?\n([\s\S]*?)\r?\nendstream/g)].map(([, body]) => {
    try {
      return inflateSync(Buffer.from(body, "latin1")).toString("latin1");
    } catch {
      return body;
    }
  });
  check(`${name}: a PDF of the legend's size, its texts as texts`,
    pdf && pdf.startsWith("%PDF-") && pdf.includes(`/MediaBox [0 0 ${size.width}. ${size.height}.]`) &&
      contents.some((content) => /BT[\s\S]*\(Legend\) Tj[\s\S]*ET/.test(content)), pdf && pdf.slice(0, 200));

  // In layers: the command line's bytes with --layers.
  await page.click("#layers");
  await settled(page);
  const layered = await svgText(page);
  await page.click("#layers");
  await settled(page);
  check(`${name}: In layers gives the command line's --layers bytes`,
    layered === commandLineSvg("--style", "atlas", "--layers") && !(await svgText(page)).includes("inkscape:groupmode"));

  // A colour ramp chosen and set in the controls: the command line's bytes.
  await page.select("#setting-type", "ramp");
  for (const [key, value] of [["palette", "YlOrRd"], ["ramp-length", "200"], ["no-data", "No data"], ["orientation", "horizontal"]])
    await enter(page, key, value);
  await settled(page);
  check(`${name}: a colour ramp through the controls gives the command line's bytes`,
    (await svgText(page)) === commandLineSvg("--style", "atlas", "--type", "ramp", "--palette", "YlOrRd",
      "--ramp-length", "200", "--no-data", "No data", "--orientation", "horizontal"));
  await page.click("#new-legend");
  await settled(page);

  // Every palette is offered with its swatch; one chosen by the keyboard colours the key.
  const palettes = await page.evaluate(() => PAGE_START.palettes);
  await page.focus("#palette-button");
  await page.click("#palette-button");
  const listed = await page.$$eval("#palette-list [role=option]", (options) =>
    options.map((option) => ({ name: option.dataset.name, swatch: option.querySelector(".swatch").style.background })));
  const blues = palettes.find((palette) => palette.name === "Blues");
  const bluesSwatch = (listed.find((option) => option.name === "Blues") || {}).swatch || "";
  const rgb = (hex) => `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(", ")})`;
  await page.keyboard.press("ArrowDown");
  const second = await page.evaluate(() => document.activeElement.dataset.name);
  await page.keyboard.press("Enter");
  await settled(page);
  check(`${name}: every palette listed with its swatch, one chosen by the keyboard`,
    listed.length === palettes.length && blues && blues.colours.every((colour) => bluesSwatch.includes(rgb(colour))) &&
      (await page.evaluate(() => tobrimeerPage.settings().palette)) === second &&
      (await page.$eval("#palette-list", (list) => list.hidden)), `${listed.length} ${second} ${bluesSwatch.slice(0, 80)}`);

  // The kinds' names come from the engine's table, in the window's words.
  const kinds = await page.evaluate(() => PAGE_START.settings.find((setting) => setting.key === "type").choices);
  const kindNames = await page.$$eval("#setting-type option", (options) => options.map((option) => [option.value, option.text]));
  check(`${name}: every kind of the engine's table is offered by its window name`,
    kindNames.length === kinds.length && kindNames.every(([kind], k) => kind === kinds[k]) &&
      kindNames.find(([kind]) => kind === "pie")[1] === "Pie chart", JSON.stringify(kindNames));
  await page.evaluate(() => tobrimeerPage.markSaved());
  await page.close();
}

for (const { name, options } of browsers) {
  let browser;
  try {
    browser = await puppeteer.launch({ headless: true, ...options });
    await testBrowser(browser, name);
    await testWorkKept(browser, name);
    await testSmallerPoints(browser, name);
    await testFilesOut(browser, name);
  } catch (error) {
    check(`${name}: the page's run`, false, error.stack || String(error));
  } finally {
    if (browser) await browser.close();
  }
}
rmSync(scratch, { recursive: true, force: true });
// The page as one file can be mailed; the site sends its first legend's
// files in 2 MB gzipped, Noto CJK only when a text needs it.
{
  const megabytes = (bytes) => (bytes / 1e6).toFixed(2);
  const single = statSync(pagePath).size;
  check(`the single file is at most 10 MB (${megabytes(single)} MB)`, single <= 10e6);
  const site = join(dirname(pagePath), "site");
  const first = readdirSync(site).filter((name) => !name.startsWith("fonts-cjk") && name !== "pdf-writer.js");
  const firstGzipped = first.reduce((sum, name) =>
    sum + execFileSync("gzip", ["-9", "-c", join(site, name)], { maxBuffer: 1 << 26 }).length, 0);
  check(`the site sends at most 2 MB gzipped before the first legend (${megabytes(firstGzipped)} MB)`,
    firstGzipped <= 2e6);
}
// The page's code as a server sends the site folder beside the page, each
// file by gzip -9, the fonts apart: a figure, not a check.
try {
  const site = join(dirname(pagePath), "site");
  const kib = (bytes) => (bytes / 1024).toFixed(0);
  const gzipped = (...names) =>
    names.reduce((sum, name) => sum + execFileSync("gzip", ["-9", "-c", join(site, name)], { maxBuffer: 1 << 26 }).length, 0);
  const wasm = gzipped("tobrimeer-engine.wasm");
  const script = gzipped("tobrimeer-engine.js");
  const own = gzipped("index.html", "style.css", "page.js", "engine_worker.js", "page_texts.js", "translations.js", "start.js");
  console.log(`the page's code: ${kib(wasm + script + own)} KiB gzipped, fonts apart (the engine's WebAssembly ` +
    `${kib(wasm)} KiB, its script ${kib(script)} KiB, the page's own ${kib(own)} KiB); ` +
    `the PDF writer, read when a PDF is first asked for, ${kib(gzipped("pdf-writer.js"))} KiB`);
} catch (error) {
  console.log(`the page's code: not measured (${error.message})`);
}
console.log(`page: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
