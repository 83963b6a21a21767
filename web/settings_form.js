// The settings' controls, in the groups the engine's list gives them: each
// shows its setting and tells what is typed or chosen in it.
import { pickerColour, swatchBackground } from "./colours.js";
import { $, state } from "./state.js";
import { choiceKeyword, choiceName, settingHelp, settingLabel, tr } from "./texts.js";

const controlOf = (key) => $("setting-" + key);

// The input a setting's control is made of: a check box for a flag, a list
// where the choices are the only texts it takes, a box with suggestions
// for other choices, several lines where the text may hold line breaks.
function inputFor(setting, row, id) {
  if (setting.flag) {
    const input = document.createElement("input");
    input.type = "checkbox";
    return input;
  }
  if (setting.closed) {
    const input = document.createElement("select");
    for (const choice of setting.choices) input.append(new Option(choiceName(setting, choice), choice));
    return input;
  }
  if (setting.lines) {
    const input = document.createElement("textarea");
    input.rows = 1;
    return input;
  }
  const input = document.createElement("input");
  input.type = "text";
  if (setting.choices.length) {
    const list = document.createElement("datalist");
    list.id = id + "-choices";
    offerChoices(list, setting, setting.choices);
    row.append(list);
    input.setAttribute("list", list.id);
  }
  return input;
}

function offerChoices(list, setting, choices) {
  list.replaceChildren(
    ...choices.filter((choice) => choice !== "").map((choice) => new Option(choiceName(setting, choice), choiceName(setting, choice))),
  );
}

// What the control holds, as the legend keeps it.
function valueOf(setting, input) {
  if (setting.flag) return input.checked ? "yes" : "no";
  if (input.tagName === "SELECT") return input.value;
  return choiceKeyword(setting, input.value);
}

// A box of several lines is as high as its text.
function fitLines(input) {
  if (input.tagName === "TEXTAREA") input.rows = Math.min(6, Math.max(1, input.value.split("\n").length));
}

// changed(key, value): told of every edit; false when the edit is not taken.
function control(setting, changed) {
  const id = "setting-" + setting.key;
  const row = document.createElement("div");
  row.className = setting.flag ? "setting flag" : "setting";
  const name = document.createElement("label");
  name.htmlFor = id;
  name.textContent = settingLabel(setting);
  const input = inputFor(setting, row, id);
  input.id = id;
  input.dataset.key = setting.key;
  input.title = settingHelp(setting);
  const problem = document.createElement("p");
  problem.className = "field-error";
  problem.id = id + "-error";
  problem.hidden = true;
  input.setAttribute("aria-describedby", problem.id);
  input.addEventListener(setting.flag || input.tagName === "SELECT" ? "change" : "input", () => {
    fitLines(input);
    if (changed(setting.key, valueOf(setting, input)) === false) showSettings();
  });
  row.prepend(name);
  row.append(input, problem);
  if (setting.type === "colour") withPicker(setting, input);
  if (setting.type === "palette") withPaletteList(input, row);
  return row;
}

// What shows a control's value beside it (a colour's picker, a palette's
// swatch): told when the value is shown, and enabled with the control.
const shownBeside = new Map();  // key: {show(), controls}

// A colour's text with a picker beside it, as the grid's colours have: the
// text stays as typed, so that the legend keeps the colour's own name.
function withPicker(setting, input) {
  const picker = document.createElement("input");
  picker.type = "color";
  picker.id = input.id + "-picker";
  picker.setAttribute("aria-label", tr(PAGE_TEXTS.chooseColour, settingLabel(setting)));
  const box = document.createElement("div");
  box.className = "colour-cell";
  input.replaceWith(box);
  box.append(input, picker);
  picker.addEventListener("input", () => {
    input.value = picker.value;
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
  const show = () => { picker.value = pickerColour(input.value); };
  input.addEventListener("input", show);
  shownBeside.set(setting.key, { show, controls: [picker] });
}

const paletteOf = (name) =>
  state.palettes.find((palette) => palette.name.toLowerCase() === String(name).trim().toLowerCase());

function swatch(colours) {
  const strip = document.createElement("span");
  strip.className = "swatch";
  strip.setAttribute("aria-hidden", "true");
  if (colours) strip.style.background = swatchBackground(colours);
  return strip;
}

// The palette's name with its swatch beside it, and every palette offered
// in a list with its swatch, as the window's list shows them.
function withPaletteList(input, row) {
  const current = swatch(null);
  const button = document.createElement("button");
  button.type = "button";
  button.id = "palette-button";
  button.textContent = tr(PAGE_TEXTS.palettes);
  button.setAttribute("aria-expanded", "false");
  button.setAttribute("aria-controls", "palette-list");
  const list = document.createElement("ul");
  list.id = "palette-list";
  list.setAttribute("role", "listbox");
  list.setAttribute("aria-label", tr(PAGE_TEXTS.palettes));
  list.hidden = true;
  for (const { name, colours } of state.palettes) {
    const option = document.createElement("li");
    option.setAttribute("role", "option");
    option.dataset.name = name;
    option.tabIndex = -1;
    option.append(swatch(colours), document.createTextNode(name));
    list.append(option);
  }
  const open = (shown) => {
    list.hidden = !shown;
    button.setAttribute("aria-expanded", String(shown));
    if (!shown) return;
    const chosen = paletteOf(input.value);
    const options = [...list.children].filter((option) => !option.hidden);
    for (const option of options) option.setAttribute("aria-selected", String(Boolean(chosen) && option.dataset.name === chosen.name));
    (options.find((option) => option.getAttribute("aria-selected") === "true") || options[0]).focus();
  };
  const choose = (option) => {
    input.value = option.dataset.name;
    input.dispatchEvent(new Event("input", { bubbles: true }));
    open(false);
    input.focus();
  };
  button.addEventListener("click", () => open(list.hidden));
  list.addEventListener("click", (event) => {
    const option = event.target.closest("[role=option]");
    if (option) choose(option);
  });
  list.addEventListener("keydown", (event) => {
    const option = event.target.closest("[role=option]");
    if (!option) return;
    // The palettes the kind takes: the others are hidden.
    const shown = [...list.children].filter((other) => !other.hidden);
    const at = shown.indexOf(option);
    const moves = { ArrowDown: shown[at + 1], ArrowUp: shown[at - 1], Home: shown[0], End: shown[shown.length - 1] };
    if (event.key in moves) {
      if (moves[event.key]) moves[event.key].focus();
    } else if (event.key === "Enter" || event.key === " ") choose(option);
    else if (event.key === "Escape") {
      open(false);
      button.focus();
    } else return;
    event.preventDefault();
  });
  const beside = document.createElement("div");
  beside.className = "palette-beside";
  beside.append(current, button, list);
  row.append(beside);
  const show = () => {
    const palette = paletteOf(input.value);
    current.style.background = palette ? swatchBackground(palette.colours) : "";
    current.hidden = !palette;
  };
  input.addEventListener("input", show);
  shownBeside.set("palette", { show, controls: [button] });
}

const GROUP_TITLES = {
  legend: PAGE_TEXTS.groupLegend, values: PAGE_TEXTS.groupValues, text: PAGE_TEXTS.groupText, key: PAGE_TEXTS.groupKey,
};

// The groups in the order of the engine's list, each with its settings in that order.
export function makeControls(changed) {
  const groups = new Map();
  for (const setting of state.list) {
    const group = setting.group || "text";
    if (!groups.has(group)) {
      const set = document.createElement("fieldset");
      const legend = document.createElement("legend");
      legend.textContent = GROUP_TITLES[group] ? tr(GROUP_TITLES[group]) : group;
      set.append(legend);
      groups.set(group, set);
    }
    groups.get(group).append(control(setting, changed));
  }
  $("groups").append(...groups.values());
}

// A list shows a text it does not offer (a legend file's, say) as it is,
// so that showing it changes nothing.
function showChoice(input, value) {
  if (![...input.options].some((option) => option.value === value)) input.append(new Option(value, value));
  input.value = value;
}

// The controls show the settings.
export function showSettings() {
  for (const setting of state.list) {
    const input = controlOf(setting.key);
    if (!input) continue;
    const value = String(state.settings[setting.key] ?? setting.default);
    if (setting.flag) input.checked = value === "yes";
    else if (input.tagName === "SELECT") showChoice(input, value);
    else {
      const shown = setting.choices.includes(value) && value !== "" ? choiceName(setting, value) : value;
      if (input.value !== shown && choiceKeyword(setting, input.value) !== value) input.value = shown;
      fitLines(input);
    }
    if (shownBeside.has(setting.key)) shownBeside.get(setting.key).show();
  }
  enableForKind();
}

// The choices a kind takes of a setting whose choices depend on the kind. A
// kind that takes palettes only with a key beside its size symbols takes a
// key's: those of the kinds that read no grid's size.
function kindChoices(setting, kind) {
  if (setting.kindChoices[kind]) return setting.kindChoices[kind];
  const gridKinds = state.list.find((other) => other.key === "grid")?.kinds ?? [];
  const keyKind = Object.keys(setting.kindChoices).find((other) => !gridKinds.includes(other));
  return setting.kindChoices[keyKind] ?? setting.choices;
}

// Only the settings the kind reads can be changed (with a key of classes
// beside its size symbols, the key's too); the others keep their texts.
export function enableForKind() {
  const kind = state.settings.type;
  const keyed = state.settings.key === "classes";
  const reads = (setting) =>
    !Array.isArray(setting.kinds) || setting.kinds.includes(kind) || (keyed && (setting.kindsWithKey ?? []).includes(kind));
  for (const setting of state.list) {
    const input = controlOf(setting.key);
    if (!input) continue;
    input.disabled = !reads(setting);
    for (const control of shownBeside.get(setting.key)?.controls ?? []) control.disabled = input.disabled;
  }
  // A list whose choices depend on the kind offers the kind's; the list of
  // palettes with their swatches shows those alone.
  for (const setting of state.list) {
    const list = $("setting-" + setting.key + "-choices");
    if (!list || !setting.kindChoices) continue;
    const choices = kindChoices(setting, kind);
    offerChoices(list, setting, choices);
    if (setting.type !== "palette") continue;
    const offered = new Set(choices);
    for (const option of $("palette-list").children) option.hidden = !offered.has(option.dataset.name);
  }
  // A fitted legend's width is not typed.
  controlOf("width").disabled = state.settings.fit === "yes";
  // The grid holds the categories' rows, or the cells of a kind that reads a grid's size.
  const gridSize = state.list.find((setting) => setting.key === "grid");
  $("categories").disabled = controlOf("categories").disabled && !(gridSize && reads(gridSize));
}

export const isEnabled = (key) => Boolean(controlOf(key)) && !controlOf(key).disabled;

// A setting's error, said at its control; none clears them all.
export function showSettingError(key = null, text = "") {
  for (const input of document.querySelectorAll("#groups [aria-invalid]")) {
    input.removeAttribute("aria-invalid");
    $(input.id + "-error").hidden = true;
  }
  const input = key && controlOf(key);
  if (!input) return false;
  input.setAttribute("aria-invalid", "true");
  $(input.id + "-error").textContent = text;
  $(input.id + "-error").hidden = false;
  return true;
}
