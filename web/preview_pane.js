// The legend's side of the page: the preview, the warnings, the SVG code
// and the note on a legend that no longer builds.
import { LegendPreview } from "./preview.js";
import { showSettingError } from "./settings_form.js";
import { $, state, track } from "./state.js";
import { engineText, said, sentence, settingLabel, tr } from "./texts.js";

// A longer SVG code is put in its box only when asked, and a longer legend
// is not previewed, in MB: either would slow every keystroke.
const MOST_EDITED_CODE_MB = 1;
const MOST_PREVIEW_MB = 4;

let preview = null;
let whenShown = null;  // the benchmark's, told when a legend is shown

export function makePreview() {
  preview = new LegendPreview($("preview-frame"), $("preview"));
  preview.label = tr(PAGE_TEXTS.preview);
  return preview;
}

// Told once the next legend is shown.
export function nextShown() {
  return new Promise((done) => { whenShown = done; });
}

// An error's text, with the name of its setting in front unless it says it.
export function errorText(answer) {
  const text = said(answer, "errorMessage", "error");
  const setting = answer.setting && state.list.find((candidate) => candidate.key === answer.setting);
  if (!setting) return sentence(text);
  // A text that names its setting, first or before its colon ("Ramp
  // colours: ..."), is said as it is.
  const name = settingLabel(setting).toLowerCase();
  const head = text.includes(": ") ? text.slice(0, text.indexOf(": ")).toLowerCase() : "";
  if (text.toLowerCase().startsWith(name) || head.includes(name)) return sentence(text);
  return tr(PAGE_TEXTS.settingSaid, settingLabel(setting), text);
}

// Errors go to their setting's control; one of no setting's goes to the warnings.
export function showAnswer(answer) {
  const list = $("warnings");
  list.replaceChildren();
  state.error = answer.error ? answer : null;
  // After an error the legend shown is the last one that built: marked so.
  $("result").classList.toggle("stale", Boolean(answer.error));
  $("stale").hidden = !answer.error;
  if (answer.error) {
    if (!showSettingError(answer.setting, errorText(answer))) {
      const item = document.createElement("li");
      item.className = "error";
      item.textContent = errorText(answer);
      list.append(item);
    }
    return;
  }
  showSettingError();
  answer.warnings.forEach((warning, i) => {
    const item = document.createElement("li");
    const message = answer.warningMessages && answer.warningMessages[i];
    item.textContent = sentence(message ? engineText(message) : warning);
    list.append(item);
  });
  showSvg(answer.svg);
  showCodeSoon(answer.svg);
}

// The code follows once the legend is on screen: a long code takes its
// box longer to lay out than the legend takes to draw.
let codeShown = 0;
function showCodeSoon(svg) {
  const turn = ++codeShown;
  track(new Promise((done) => requestAnimationFrame(() => setTimeout(() => {
    if (turn === codeShown) showCode(svg);
    done();
  }, 0))));
}

const megabytes = (text) => (text.length / (1024 * 1024)).toFixed(1);

// A long code is put in its box only when asked: a box of megabytes slows
// every keystroke of the page.
function showCode(svg) {
  const large = svg.length > MOST_EDITED_CODE_MB * 1024 * 1024;
  $("large-code").hidden = !large;
  $("svg-code").hidden = large;
  if (large) {
    $("large-code-text").textContent = tr(PAGE_TEXTS.largeCode, megabytes(svg));
    $("svg-code").value = "";
  } else {
    $("svg-code").value = svg;
  }
}

// The preview draws the legend as an SVG picture. A browser drawing a
// picture ignores a font size without a unit inside a style, which QGIS
// and librsvg read in the drawing's units: the preview's copy says them.
function previewText(svg) {
  return svg.replace(/(font-size:\s*)(-?(?:\d+\.?\d*|\.\d+))(?=\s*[;"'}])/g, "$1$2px");
}

export const isWellFormed = (code) => LegendPreview.isWellFormed(code);

// The code as the browser draws it, for a picture of it.
export const drawnText = (svg) => previewText(svg);

// A note at the code, or none.
function codeNote(text) {
  $("code-note").textContent = text;
  $("code-note").hidden = !text;
  if (text) $("svg-code").setAttribute("aria-invalid", "true");
  else $("svg-code").removeAttribute("aria-invalid");
}

function showSvg(svg) {
  state.svg = svg;
  codeNote("");
  const large = svg.length > MOST_PREVIEW_MB * 1024 * 1024;
  $("large-preview").hidden = !large;
  if (large) {
    $("large-preview").textContent = tr(PAGE_TEXTS.largePreview, megabytes(svg));
    preview.hide();
    return;
  }
  state.preview = previewText(svg);
  preview.draw(state.preview);
  if (whenShown) whenShown();
  whenShown = null;
}

// Code edited by hand shows as it is, once it is a document a reader can
// open; till then the last drawing stays, and a note says why.
export function showHandCode(code) {
  ++codeShown;  // the code typed here stays, not an earlier legend's
  state.svg = code;
  if (isWellFormed(code)) showSvg(code);
  else codeNote(tr(PAGE_TEXTS.cannotDraw));
}

// A legend's own code, kept with it, shown in its box and drawn.
export function showKeptCode(code) {
  showCode(code);
  showHandCode(code);
}

// handEdited(code): told of every edit of the code box.
export function wirePreview(handEdited) {
  $("show-code").addEventListener("click", () => {
    $("svg-code").value = state.svg;
    $("svg-code").hidden = false;
    $("large-code").hidden = true;
  });
  $("svg-code").addEventListener("input", () => handEdited($("svg-code").value));
  $("preview").addEventListener("error", () => {
    if ($("preview").getAttribute("src")) codeNote(tr(PAGE_TEXTS.cannotDraw));
  });
}
