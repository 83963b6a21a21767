// The categories' grid: a row per category with its label and colour, and
// the break values between the classes where the key draws them.
import { $, MOST_GRID_ROWS, categoryCount, state } from "./state.js";
import { pickerColour } from "./colours.js";
import { isEnabled } from "./settings_form.js";
import { newRow, tr } from "./texts.js";

let changed = () => {};
let shownRows = -1;

// changedRows(): told of every edit of a row or of the break values.
export function wireGrid(changedRows) {
  changed = changedRows;
}

// Rows the grid did not have start as a new legend starts them, in the page's language.
export async function fillRows() {
  const count = categoryCount(), have = state.settings.rows.length;
  if (have >= count) return;
  const more = (await state.engine.startRows(have + 1, count - have)).map((row, k) => newRow(row, have + 1 + k));
  if (state.settings.rows.length === have) state.settings.rows = state.settings.rows.concat(more);
}

// The grid again, where its rows are no longer those of the count.
export function showGridForCount() {
  if (shownRows !== Math.min(categoryCount(), MOST_GRID_ROWS, state.settings.rows.length)) showGrid();
  else showRowsBeyond();
}

export function showGrid() {
  const body = $("grid").tBodies[0];
  const shown = Math.min(categoryCount(), MOST_GRID_ROWS, state.settings.rows.length);
  body.replaceChildren();
  for (let k = 0; k < shown; ++k) body.append(gridRow(k));
  shownRows = shown;
  showBreaks();
  showRowsBeyond();
}

// What the grid does not show of the count.
function showRowsBeyond() {
  const count = categoryCount();
  $("grid-more").hidden = count <= MOST_GRID_ROWS;
  $("grid-more").textContent = tr(PAGE_TEXTS.moreRows, MOST_GRID_ROWS + 1, count);
}

function textCell(input, label, value, edited) {
  input.value = value ?? "";
  input.setAttribute("aria-label", label);
  input.addEventListener("input", () => edited(input.value));
  const cell = document.createElement("td");
  cell.append(input);
  return cell;
}

function gridRow(k) {
  const row = document.createElement("tr");
  const number = document.createElement("td");
  number.textContent = String(k + 1);
  // A label may hold line breaks, each a line of the legend.
  const labelInput = document.createElement("textarea");
  labelInput.rows = 1;
  const labelCell = textCell(labelInput, tr(PAGE_TEXTS.labelOf, k + 1), state.settings.rows[k].label, (text) => {
    state.settings.rows[k].label = text;
    changed();
  });
  const colourInput = document.createElement("input");
  colourInput.type = "text";
  const picker = document.createElement("input");
  picker.type = "color";
  picker.value = pickerColour(state.settings.rows[k].color ?? "");
  picker.setAttribute("aria-label", tr(PAGE_TEXTS.chooseColourOf, k + 1));
  const colourCell = textCell(colourInput, tr(PAGE_TEXTS.colourOf, k + 1), state.settings.rows[k].color, (text) => {
    state.settings.rows[k].color = text;
    picker.value = pickerColour(text);
    changed();
  });
  picker.addEventListener("input", () => {
    colourInput.value = picker.value;
    state.settings.rows[k].color = picker.value;
    changed();
  });
  const colourBox = document.createElement("div");
  colourBox.className = "colour-cell";
  colourBox.append(...colourCell.childNodes, picker);
  colourCell.append(colourBox);
  row.append(number, labelCell, colourCell, breakCell(k, k), breakCell(k, k + 1));
  return row;
}

// The break values as the grid shows them: the setting's list, by
// boundary, separated by ; or blanks as the engine reads it.
function breakValues() {
  const text = String(state.settings.breaks ?? "").trim();
  return text ? text.split(/\s*;\s*|\s+/) : [];
}

// The list with one boundary's value: the values after the last one typed are left out.
export function breaksWith(values, at, value) {
  const list = values.slice();
  while (list.length <= at) list.push("");
  list[at] = value.trim();
  while (list.length && list[list.length - 1] === "") list.pop();
  return list.join("; ");
}

// Class k's boundary `at` (k is its lower, k + 1 its upper): a class's
// upper boundary is the next one's lower, so either cell changes both.
function breakCell(k, at) {
  const input = document.createElement("input");
  input.type = "text";
  input.inputMode = "decimal";
  input.dataset.boundary = String(at);
  input.value = breakValues()[at] ?? "";
  input.setAttribute("aria-label", tr(at === k ? PAGE_TEXTS.fromOf : PAGE_TEXTS.toOf, k + 1));
  input.addEventListener("input", () => {
    state.settings.breaks = breaksWith(breakValues(), at, input.value);
    showBreaks(input);
    changed();
  });
  const cell = document.createElement("td");
  cell.className = "break-cell";
  cell.append(input);
  return cell;
}

// The grid's break columns show where the key draws break values; their
// cells follow the setting (but the one being typed in).
export function showBreaks(typing = null) {
  const shown = state.settings["class-labels"] === "breaks" && isEnabled("breaks");
  $("grid").classList.toggle("with-breaks", shown);
  document.body.classList.toggle("with-breaks", shown);
  const values = breakValues();
  for (const input of $("grid").querySelectorAll("input[data-boundary]"))
    if (input !== typing) input.value = values[Number(input.dataset.boundary)] ?? "";
  const breaksInput = $("setting-breaks");
  if (breaksInput && typing && breaksInput.value !== state.settings.breaks) breaksInput.value = state.settings.breaks;
}
