// The legend maker in the browser. The engine (WebAssembly, the same code as
// the command line) builds every legend and reads and writes every file;
// the page gathers the settings, shows what the engine answers, and keeps
// every edit: in the browser's storage, tab by tab, and step by step for
// undo. This module takes the edits and whole legends, starts the page and
// joins its parts.
import { build, buildUnderWay } from "./builder.js";
import { Engine, workerCode } from "./engine_channel.js";
import { wireFiles } from "./files.js";
import { showBreaks, showGrid, wireGrid } from "./grid.js";
import { History } from "./history.js";
import { keep, keptLegend, legendText, recentLegend, recentLegends, startNewLegend } from "./legend_store.js";
import { installHooks } from "./page_hooks.js";
import { makePreview, showAnswer, showKeptCode, showHandCode, wirePreview } from "./preview_pane.js";
import { enableForKind, makeControls, showSettings } from "./settings_form.js";
import { $, counted, isCounted, readCount, state, track } from "./state.js";
import { clearError, say, sayError } from "./status.js";
import { LANGUAGE, newRow, tr } from "./texts.js";

const history = new History();

// ---- Edits: each is kept, and built once the keystrokes waiting are read.

let pending = 0, pendingWhat = null, pendingBuild = false;
let counting = null;  // the engine reading the category count, before the edit is kept
function changed(what, rebuild = true) {
  if (what !== null) clearError();
  state.unsaved = true;
  pendingWhat = what;
  pendingBuild = pendingBuild || rebuild;
  if (!pending) pending = setTimeout(flush, 0);
}

function flush() {
  clearTimeout(pending);
  pending = 0;
  // Storage keeps the rows the count draws: the engine reads the count first.
  if (!isCounted()) {
    counting ??= track(readCount()).finally(() => {
      counting = null;
      flush();
    });
    return;
  }
  const text = legendText();
  history.record(text, pendingWhat);
  store(text);
  showUndoable();
  if (pendingBuild) build();
  pendingBuild = false;
}

function store(text) {
  try {
    keep(text);
  } catch (error) {
    sayError(tr(PAGE_TEXTS.notKept, error.message));
  }
}

// A change of the settings builds the legend again, over code edited by
// hand: asked first; declined, the legend stays as it was.
function mayChangeSettings() {
  if (state.code === null) return true;
  if (window.confirm(tr(PAGE_TEXTS.replaceHandCode))) {
    state.code = null;
    return true;
  }
  restore(history.current);
  return false;
}

function settingChanged(key, value) {
  if (!mayChangeSettings()) return false;
  state.settings[key] = value;
  if (key === "type" || key === "fit" || key === "key") enableForKind();
  if (["type", "class-labels", "breaks"].includes(key)) showBreaks();
  changed(key);
  return true;
}

function rowsChanged(what) {
  if (mayChangeSettings()) changed(what);
}

function codeEdited(code) {
  state.code = code;
  showHandCode(code);
  changed("code", false);
}

// The legend as a step of the history holds it, shown again.
function restore(text) {
  const { settings, code } = JSON.parse(text);
  state.settings = settings;
  state.code = code;
  showSettings();
  showGrid();
  if (code !== null) showKeptCode(code);
  changed(null, code === null);
}

async function undo(back) {
  if (pending) flush();
  if (counting) await counting;
  const text = back ? history.undo() : history.redo();
  if (text !== null) restore(text);
}

function showUndoable() {
  $("undo").disabled = !history.canUndo();
  $("redo").disabled = !history.canRedo();
}

// Resolves once no edit waits and no build runs.
async function built() {
  while (pending || counting || buildUnderWay()) {
    if (pending) flush();
    await (counting || buildUnderWay());
  }
}

// ---- Whole legends: new, opened, imported, recent.

// Work not saved in a file is replaced only when the user says so.
function mayReplace() {
  return !state.unsaved || window.confirm(tr(PAGE_TEXTS.replaceUnsaved));
}

// The tab takes a legend of its own: the one it had stays among the recent ones.
function take(settings, what, code = null) {
  if (pending) flush();
  startNewLegend();
  state.settings = settings;
  state.code = code;
  history.clear();
  showSettings();
  showGrid();
  if (code !== null) showKeptCode(code);
  changed(null, code === null);
  state.unsaved = false;
  showRecent();
  say(what);
}

// A new legend in the page's language and the atlas style, whose files
// every browser draws right.
async function pageNewLegend() {
  const begun = typeof PAGE_START === "object" ? PAGE_START : null;
  const settings = begun ? structuredClone(begun.legend) : { ...(await state.engine.newLegend()), style: "atlas" };
  if (LANGUAGE === "en") return settings;
  for (const [key, marked] of [["title", PAGE_TEXTS.newTitle], ["description1", PAGE_TEXTS.newDescription1],
    ["description2", PAGE_TEXTS.newDescription2]]) {
    if (settings[key] === marked.text) settings[key] = tr(marked);
  }
  settings.rows.forEach((row, k) => newRow(row, k + 1));
  return settings;
}

async function newLegend() {
  if (mayReplace()) take(await pageNewLegend(), tr(PAGE_TEXTS.newLegendMade));
}

function showRecent() {
  const choice = $("recent");
  const recent = recentLegends();
  const first = new Option(tr(PAGE_TEXTS.recentLegends), "");
  const time = (at) => new Date(at).toLocaleString(LANGUAGE, { dateStyle: "short", timeStyle: "short" });
  choice.replaceChildren(first, ...recent.map((entry) =>
    new Option(`${entry.title || tr(PAGE_TEXTS.untitled)} (${time(entry.at)})`, entry.id)));
  choice.disabled = !recent.length;
}

function openRecent() {
  const kept = $("recent").value && recentLegend($("recent").value);
  $("recent").value = "";
  if (kept && mayReplace()) take(kept.settings, tr(PAGE_TEXTS.opened, kept.settings.title || ""), kept.code);
}

// ---- The page.

function wire() {
  $("new-legend").addEventListener("click", () => track(newLegend()));
  $("undo").addEventListener("click", () => undo(true));
  $("redo").addEventListener("click", () => undo(false));
  $("recent").addEventListener("change", openRecent);
  // In layers is how the file is written, not a setting of the legend: it builds again.
  $("layers").addEventListener("change", () => {
    if (!mayChangeSettings()) {
      $("layers").checked = state.options.layers;
      return;
    }
    state.options.layers = $("layers").checked;
    track(build());
  });
  // Other tabs keep their legends meanwhile.
  $("recent").addEventListener("focus", showRecent);
  window.addEventListener("storage", showRecent);
  // Ctrl+Z and Ctrl+Shift+Z (Ctrl+Y) undo the legend's edits; in the code
  // box the browser's own undo works on the code.
  document.addEventListener("keydown", (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.target.id === "svg-code") return;
    const key = event.key.toLowerCase();
    if (key !== "z" && key !== "y") return;
    event.preventDefault();
    undo(key === "z" && !event.shiftKey);
  });
  window.addEventListener("beforeunload", (event) => {
    if (!state.unsaved) return;
    event.preventDefault();
    event.returnValue = "";
  });
}

// The page's fixed texts in its language.
function showPageTexts() {
  document.documentElement.lang = LANGUAGE;
  document.title = tr(PAGE_TEXTS.title);
  const texts = {
    "page-title": PAGE_TEXTS.title, "settings-title": PAGE_TEXTS.settings, "result-title": PAGE_TEXTS.legend,
    "new-legend": PAGE_TEXTS.newLegend, "undo": PAGE_TEXTS.undo, "redo": PAGE_TEXTS.redo,
    "open-legend": PAGE_TEXTS.openLegend, "save-legend": PAGE_TEXTS.saveLegend, "import-qgis": PAGE_TEXTS.importQgis,
    "recent-label": PAGE_TEXTS.recentLegends,
    "layer-label": PAGE_TEXTS.layer, "import-layer": PAGE_TEXTS.importLayer, "categories-title": PAGE_TEXTS.categories,
    "grid-category": PAGE_TEXTS.category, "grid-label": PAGE_TEXTS.label, "grid-colour": PAGE_TEXTS.colour,
    "grid-from": PAGE_TEXTS.from, "grid-to": PAGE_TEXTS.to,
    "download-svg": PAGE_TEXTS.downloadSvg, "copy-svg": PAGE_TEXTS.copy, "svg-code-label": PAGE_TEXTS.svgCode,
    "download-png": PAGE_TEXTS.downloadPng, "download-pdf": PAGE_TEXTS.downloadPdf, "dpi-label": PAGE_TEXTS.dpi,
    "layers-label": PAGE_TEXTS.layers,
    "drop-hint": PAGE_TEXTS.dropHint, "stale": PAGE_TEXTS.stale, "show-code": PAGE_TEXTS.showCode,
    "drawing": PAGE_TEXTS.drawing, "skip-to-legend": PAGE_TEXTS.skipToLegend,
  };
  for (const [id, text] of Object.entries(texts)) $(id).textContent = tr(text);
  $("undo").title = tr(PAGE_TEXTS.undoKeys);
  $("dpi").title = tr(PAGE_TEXTS.dpiTip, 36, 2400);
  $("layers").title = tr(PAGE_TEXTS.layersTip);
  $("redo").title = tr(PAGE_TEXTS.redoKeys);
  // The frame scrolls a wide or long legend: reached by the keyboard too.
  $("preview-frame").setAttribute("aria-label", tr(PAGE_TEXTS.preview));
  $("warnings").setAttribute("aria-label", tr(PAGE_TEXTS.warnings));
}

// The tab's legend kept in storage, if it still reads; else a new one.
async function startLegend() {
  const kept = keptLegend();
  if (kept) {
    try {
      const text = JSON.stringify({ ...kept.settings, "tobrimeer-legend": 1 });
      const answer = await state.engine.readLegendFile(text, "kept legend");
      if (answer.settings) return { ...kept, settings: answer.settings };
    } catch {
      // What storage kept does not read: a new legend.
    }
  }
  return { settings: await pageNewLegend(), code: null, unsaved: false };
}

// A new legend shows at once, from the page's start (start.js, made by the
// same engine), while the engine starts in its worker; a kept one waits
// for the engine.
async function start() {
  installHooks(makePreview(), () => Boolean(pending || counting));
  const begun = typeof PAGE_START === "object" ? PAGE_START : null;
  try {
    state.engine = new Engine(workerCode());
    state.engine.ready.then(() => {
      state.started = true;
      say(tr(PAGE_TEXTS.ready));
    }, (error) => sayError(tr(PAGE_TEXTS.noEngine, error.message)));
    state.list = (begun ? begun.settings : await state.engine.settingsList()).filter((setting) => setting.key !== "rows");
    state.choiceNames = begun ? begun.choiceNames : await state.engine.choiceNames();
    state.palettes = begun ? begun.palettes : await state.engine.palettes();
    Object.assign(state, await startLegend());
    if (begun && state.settings.categories === begun.legend.categories) Object.assign(counted, { text: begun.legend.categories, count: begun.count });
    else await readCount();
  } catch (error) {
    return sayError(tr(PAGE_TEXTS.noEngine, error.message));
  }
  showPageTexts();
  if (!state.started) say(tr(PAGE_TEXTS.loading));
  makeControls(settingChanged);
  wireGrid(rowsChanged);
  wirePreview(codeEdited);
  wireFiles({ take, mayReplace, saved: () => { state.unsaved = false; store(legendText()); }, idle: built });
  wire();
  showSettings();
  showGrid();
  showRecent();
  if (state.code !== null) showKeptCode(state.code);
  else if (begun && JSON.stringify(state.settings) === JSON.stringify(begun.legend)) showAnswer(begun.answer);
  else await build();
  history.clear(legendText());
  showUndoable();
  state.shownAt = performance.now();
  document.body.dataset.ready = "yes";
}

start();
