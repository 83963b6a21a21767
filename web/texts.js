// The page's texts in the browser's language: its own (page_texts.js) and
// the engine's messages, both from the window's translations.
import { state } from "./state.js";

export const LANGUAGE = (() => {
  const known = typeof PAGE_TRANSLATIONS === "object" ? PAGE_TRANSLATIONS : {};
  for (const wanted of navigator.languages || [navigator.language || "en"]) {
    const code = String(wanted).toLowerCase().split("-")[0];
    if (known[code]) return code;
  }
  return "en";
})();
const TRANSLATIONS = LANGUAGE === "en" ? {} : PAGE_TRANSLATIONS[LANGUAGE];

// %1, %2 ... replaced by the values, in one pass.
function filled(text, values) {
  return text.replace(/%([1-9])/g, (whole, n) => (values[n - 1] !== undefined ? String(values[n - 1]) : whole));
}

// A text of page_texts.js in the page's language, with its values.
export function tr(marked, ...values) {
  return filled(TRANSLATIONS[marked.context + "\u0004" + marked.text] ?? marked.text, values);
}

// One of the engine's messages ({"text"} or {"id", "values"}) in the page's language.
export function engineText(message) {
  if (!message) return "";
  if (message.text !== undefined) return message.text;
  const text = TRANSLATIONS["legend\u0004" + message.id] ?? message.id;
  return filled(text, message.values.map(engineText));
}

// The error display's rule, as the engine's: a full stop unless the text ends in one (or sorts below it).
export function withFullStop(text) {
  return !text || text.slice(-1) <= "." ? text : text + ".";
}

// A message shown alone: a sentence, from its capital to its full stop.
export function sentence(text) {
  const stopped = withFullStop(text);
  return stopped.charAt(0).toLocaleUpperCase(LANGUAGE) + stopped.slice(1);
}

// An answer's message in the page's language, or its English text.
export function said(answer, messageKey, englishKey) {
  return answer[messageKey] ? withFullStop(engineText(answer[messageKey])) : answer[englishKey];
}

// A row as the engine starts it, its label in the page's language as the
// window shows a new row's; a label of the row's own stays.
export function newRow(row, number) {
  if (row.label === `Label ${number}`) row.label = tr(PAGE_TEXTS.newLabel, number);
  return row;
}

export function settingLabel(setting) {
  if (SETTING_LABELS[setting.key]) return tr(SETTING_LABELS[setting.key]);
  const words = setting.key.replace(/-/g, " ");
  return words.charAt(0).toUpperCase() + words.slice(1);
}

// A choice's name as the window shows it, named by the engine and
// translated as the window translates it; the legend keeps the keyword.
export function choiceName(setting, choice) {
  if (choice === "") return tr(PAGE_TEXTS.styleDefault);
  const marked = (state.choiceNames[setting.key] || [])[setting.choices.indexOf(choice)];
  return marked ? tr(marked) : choice;
}

// The keyword a choice's shown name stands for, or the text as it is.
export function choiceKeyword(setting, text) {
  return setting.choices.find((choice) => choice !== "" && choiceName(setting, choice) === text) ?? text;
}

// A setting's tooltip: the window's, where it has one, else the engine's help.
export function settingHelp(setting) {
  const marked = SETTING_TOOLTIPS[setting.key];
  if (!marked) return setting.help;
  return setting.least !== undefined && setting.most !== undefined ? tr(marked, setting.least, setting.most) : tr(marked);
}
