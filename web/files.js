// Files in and out: legend files opened and saved, QGIS styles and
// projects imported (picked or dropped), the SVG downloaded and copied.
import { $, state, track } from "./state.js";
import { say, sayError } from "./status.js";
import { engineText, said, sentence, tr, withFullStop } from "./texts.js";
import { drawnText, errorText, isWellFormed } from "./preview_pane.js";
import { LEAST_DPI, MOST_DPI, pdfBlob, pixelSize, pngBlob, sizeInPoints } from "./pictures.js";

// The most a legend file and a QGIS style or project may have, in MB, as
// the command line reads them: nothing near these is one.
const MOST_LEGEND_FILE_MB = 64;
const MOST_QGIS_MB = 256;
const QGIS_FILE = /\.(qml|qgs|qgz)$/i;
const LEGEND_FILE = /\.(tobrimeer|json)$/i;

let page = null;

function download(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

function fileName(extension) {
  const title = String(state.settings.title || "legend").split(/\r?\n|\r/)[0];
  const safe = title.replace(/[^\p{L}\p{N} _.-]+/gu, "").trim().slice(0, 60);
  return (safe || "legend") + extension;
}

// What "Download SVG" writes: the engine's text exactly (or the code as
// edited by hand), UTF-8, CR LF.
export function svgBlob() {
  return new Blob([state.svg], { type: "image/svg+xml" });
}

// Settings with an error give no file: the legend shown is an older one,
// and a legend file would keep the bad text.
function refusedForError() {
  if (!state.error) return false;
  sayError(errorText(state.error));
  return true;
}

export async function legendFileBlob() {
  const answer = await state.engine.legendFile(state.settings);
  if (answer.error) throw new Error(said(answer, "errorMessage", "error"));
  return new Blob([answer.text], { type: "application/x-tobrimeer-legend" });
}

// A file larger than such files are is said without reading it.
function tooLarge(file, mostMB) {
  if (file.size <= mostMB * 1024 * 1024) return false;
  sayError(`${file.name}: ` + withFullStop(engineText({ id: "It is larger than %1 MB", values: [{ text: String(mostMB) }] })));
  return true;
}

async function openLegendFile(file) {
  if (tooLarge(file, MOST_LEGEND_FILE_MB) || !page.mayReplace()) return;
  const answer = await state.engine.readLegendFile(await file.text(), file.name);
  if (answer.error) return sayError(sentence(said(answer, "errorMessage", "error")));
  page.take(answer.settings, tr(PAGE_TEXTS.opened, file.name));
}

// A .qgz is a zip archive: anything else is said to be no project, not read as XML.
async function isZip(file) {
  const start = new Uint8Array(await file.slice(0, 4).arrayBuffer());
  return start.length === 4 && start[0] === 0x50 && start[1] === 0x4b && start[2] === 3 && start[3] === 4;
}

async function importQgis(file, layer) {
  if (tooLarge(file, MOST_QGIS_MB)) return;
  if (/\.qgz$/i.test(file.name) && !(await isZip(file))) return sayError(tr(PAGE_TEXTS.notAZip, file.name));
  if (!layer && !page.mayReplace()) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  // An import starts from a new legend: nothing of the one it replaces stays.
  const answer = await state.engine.importQgis(bytes, file.name, layer, await state.engine.newLegend());
  $("layer-choice").hidden = true;
  if (answer.layers) {
    state.pendingQgis = file;
    const choice = $("layer");
    choice.replaceChildren(...answer.layers.map((name) => new Option(name, name)));
    $("layer-choice").hidden = false;
    choice.focus();
    return say(sentence(said(answer, "errorMessage", "error")));
  }
  if (answer.error) return sayError(sentence(said(answer, "errorMessage", "error")));
  page.take(answer.settings, (answer.noteMessages || []).map((note) => sentence(engineText(note))).join(" "));
  // The layer's button is gone: the keyboard goes on from the import's.
  if (layer) $("import-qgis").focus();
}

// A dropped file is opened by what its name says it is.
async function openDropped(file) {
  if (QGIS_FILE.test(file.name)) return importQgis(file, "");
  if (LEGEND_FILE.test(file.name)) return openLegendFile(file);
  sayError(tr(PAGE_TEXTS.notOpened, file.name));
}

const picked = (open) => (event) => {
  if (event.target.files[0]) track(open(event.target.files[0], ""));
  event.target.value = "";
};

async function saveLegendFile() {
  await page.idle();
  if (refusedForError()) return;
  try {
    download(await legendFileBlob(), fileName(".tobrimeer"));
    page.saved();
  } catch (error) {
    sayError(error.message);
  }
}

async function downloadSvg() {
  await page.idle();
  if (state.code === null && refusedForError()) return;
  if (!isWellFormed(state.svg) && !window.confirm(tr(PAGE_TEXTS.saveIllFormed))) return;
  download(svgBlob(), fileName(".svg"));
  page.saved();
}

// The PNG's resolution as typed: a whole number of dots per inch in range, or null (said).
function chosenDpi() {
  const text = $("dpi").value.trim();
  const dpi = /^\d+$/.test(text) ? Number(text) : NaN;
  const ok = dpi >= LEAST_DPI && dpi <= MOST_DPI;
  $("dpi").toggleAttribute("aria-invalid", !ok);
  if (!ok) sayError(tr(PAGE_TEXTS.badDpi, LEAST_DPI, MOST_DPI));
  return ok ? dpi : null;
}

// The drawing's size, where there is a drawing to write; said otherwise.
async function drawingToWrite() {
  await page.idle();
  if (state.code === null && refusedForError()) return null;
  const size = isWellFormed(state.svg) ? sizeInPoints(state.svg) : null;
  if (!size) sayError(tr(PAGE_TEXTS.cannotDraw));
  return size;
}

// What "Download PNG" writes, or null where it writes nothing (said).
export async function pngFile() {
  const dpi = chosenDpi();
  const size = dpi && (await drawingToWrite());
  if (!size) return null;
  const pixels = pixelSize(size, dpi);
  if (!pixels.drawn) {
    sayError(tr(PAGE_TEXTS.pictureTooLarge, dpi, pixels.width, pixels.height));
    return null;
  }
  try {
    const blob = await pngBlob(drawnText(state.svg), size, dpi);
    say(tr(PAGE_TEXTS.pngWritten, pixels.width, pixels.height, dpi));
    return blob;
  } catch (error) {
    sayError(tr(PAGE_TEXTS.pictureFailed, error.message));
    return null;
  }
}

// What "Download PDF" writes, or null where it writes nothing (said).
export async function pdfFile() {
  const size = await drawingToWrite();
  if (!size) return null;
  try {
    const { blob, replaced } = await pdfBlob(drawnText(state.svg), size);
    say(replaced.length ? tr(PAGE_TEXTS.pdfFamilies, replaced.join(", ")) : tr(PAGE_TEXTS.pdfWritten));
    return blob;
  } catch (error) {
    sayError(tr(PAGE_TEXTS.pictureFailed, error.message));
    return null;
  }
}

const downloaded = (make, extension) => async () => {
  const blob = await make();
  if (blob) download(blob, fileName(extension));
};

async function copySvg() {
  try {
    await navigator.clipboard.writeText(state.svg);
    say(tr(PAGE_TEXTS.copied));
  } catch {
    $("svg-code").select();
    say(tr(document.execCommand("copy") ? PAGE_TEXTS.copied : PAGE_TEXTS.copyByHand));
  }
}

// pageSide: {take(settings, said), mayReplace(), saved(), idle()}.
export function wireFiles(pageSide) {
  page = pageSide;
  $("open-legend").addEventListener("click", () => $("legend-file").click());
  $("import-qgis").addEventListener("click", () => $("qgis-file").click());
  $("legend-file").addEventListener("change", picked(openLegendFile));
  $("qgis-file").addEventListener("change", picked(importQgis));
  $("import-layer").addEventListener("click", () => {
    if (state.pendingQgis) track(importQgis(state.pendingQgis, $("layer").value));
  });
  $("save-legend").addEventListener("click", () => track(saveLegendFile()));
  $("download-svg").addEventListener("click", () => track(downloadSvg()));
  $("download-png").addEventListener("click", () => track(downloaded(pngFile, ".png")()));
  $("download-pdf").addEventListener("click", () => track(downloaded(pdfFile, ".pdf")()));
  $("copy-svg").addEventListener("click", () => track(copySvg()));
  document.addEventListener("dragover", (event) => {
    event.preventDefault();
    document.body.classList.add("dropping");
  });
  document.addEventListener("dragleave", () => document.body.classList.remove("dropping"));
  document.addEventListener("drop", (event) => {
    event.preventDefault();
    document.body.classList.remove("dropping");
    const file = event.dataTransfer.files[0];
    if (file) track(openDropped(file));
  });
}
