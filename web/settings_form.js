// The settings' controls, in the groups the engine's list gives them: each
// shows its setting and tells what is typed or chosen in it.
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
    for (const choice of setting.choices) input.append(new Option(choiceName(choice), choice));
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
    offerChoices(list, setting.choices);
    row.append(list);
    input.setAttribute("list", list.id);
  }
  return input;
}

function offerChoices(list, choices) {
  list.replaceChildren(...choices.filter((choice) => choice !== "").map((choice) => new Option(choiceName(choice), choiceName(choice))));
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
  return row;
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
      const shown = setting.choices.includes(value) && value !== "" ? choiceName(value) : value;
      if (input.value !== shown && choiceKeyword(setting, input.value) !== value) input.value = shown;
      fitLines(input);
    }
  }
  enableForKind();
}

// Only the settings the kind reads can be changed; the others keep their texts.
export function enableForKind() {
  const kind = state.settings.type;
  for (const setting of state.list) {
    const input = controlOf(setting.key);
    if (input) input.disabled = Array.isArray(setting.kinds) && !setting.kinds.includes(kind);
  }
  // A list whose choices depend on the kind offers the kind's.
  for (const setting of state.list) {
    const list = $("setting-" + setting.key + "-choices");
    if (list && setting.kindChoices) offerChoices(list, setting.kindChoices[kind] ?? setting.choices);
  }
  // A fitted legend's width is not typed.
  controlOf("width").disabled = state.settings.fit === "yes";
  $("categories").disabled = controlOf("categories").disabled;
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
