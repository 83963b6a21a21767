// The legends kept in the browser's storage while they are edited: each tab
// its own (the tab's storage names it, over reloads), every one of them
// offered afterwards among the recent legends until newer ones push it out.
import { categoryCount, state } from "./state.js";

const PREFIX = "tobrimeer-legend:";
const RECENT_KEY = "tobrimeer-recent";
const TAB_KEY = "tobrimeer-tab";
// Where one legend was kept for every tab, before tabs kept their own.
const SHARED_KEY = "tobrimeer-legend";
const MOST_RECENT = 12;

const newId = () => Date.now().toString(36) + "-" + Math.random().toString(36).slice(2, 8);

let tabId = sessionStorage.getItem(TAB_KEY);

// The tab's legend starts again, under a name of its own: the legend it had stays among the recent ones.
export function startNewLegend() {
  tabId = newId();
  sessionStorage.setItem(TAB_KEY, tabId);
}

function recentList() {
  try {
    const list = JSON.parse(localStorage.getItem(RECENT_KEY) || "[]");
    return Array.isArray(list) ? list : [];
  } catch {
    return [];
  }
}

// The legend as storage keeps it: the settings with the rows its
// categories draw (the others stay in the page while it is open), and the
// code when it was edited by hand.
export function legendText() {
  const count = categoryCount();
  const settings = state.settings.rows.length > count
    ? { ...state.settings, rows: state.settings.rows.slice(0, count) } : state.settings;
  return JSON.stringify({ settings, code: state.code });
}

// The tab's legend kept, and whether it is saved; throws where storage
// refuses it (full, or off).
export function keep(text = legendText()) {
  if (!tabId) startNewLegend();
  localStorage.setItem(PREFIX + tabId, `{"unsaved": ${state.unsaved}, "legend": ${text}}`);
  const title = String(state.settings.title ?? "").split(/\r?\n|\r/)[0];
  const recent = [{ id: tabId, title, at: Date.now() }, ...recentList().filter((entry) => entry.id !== tabId)];
  for (const gone of recent.splice(MOST_RECENT)) localStorage.removeItem(PREFIX + gone.id);
  localStorage.setItem(RECENT_KEY, JSON.stringify(recent));
}

// {settings, code, unsaved} of what storage kept.
function readKept(text) {
  const kept = JSON.parse(text);
  // The shared key held the settings alone.
  if (!kept.legend) return { settings: kept, code: null, unsaved: false };
  return { settings: kept.legend.settings, code: kept.legend.code ?? null, unsaved: Boolean(kept.unsaved) };
}

// The tab's own legend as kept ({settings, code, unsaved}), or null; a tab
// that had none takes the legend kept before tabs kept their own.
export function keptLegend() {
  try {
    const own = tabId && localStorage.getItem(PREFIX + tabId);
    if (own) return readKept(own);
    const shared = localStorage.getItem(SHARED_KEY);
    if (shared) {
      localStorage.removeItem(SHARED_KEY);
      return readKept(shared);
    }
  } catch {
    // What storage kept does not read: none.
  }
  return null;
}

// The recent legends but the tab's own, newest first: {id, title, at}.
export function recentLegends() {
  return recentList().filter((entry) => entry.id !== tabId && localStorage.getItem(PREFIX + entry.id) !== null);
}

// A recent legend as kept, or null.
export function recentLegend(id) {
  try {
    return readKept(localStorage.getItem(PREFIX + id));
  } catch {
    return null;
  }
}
