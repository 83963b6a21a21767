// What the page's modules share: the legend being edited, what the last
// build gave, and the work under way.

export const $ = (id) => document.getElementById(id);

// The grid shows this many rows at most; rows beyond it keep their texts.
export const MOST_GRID_ROWS = 500;

export const state = {
  engine: null,
  list: [],          // the settings, as the engine lists them
  settings: null,    // the legend, as a legend file holds it
  svg: "",           // what Download SVG writes
  code: null,        // the SVG code as edited by hand, kept with the legend; null: the engine's
  error: null,       // the last build's error answer, while the settings have one
  preview: "",
  unsaved: false,
  pendingQgis: null, // a project waiting for its layer to be chosen
  started: false,
  shownAt: 0,
};

// Work under way (the engine's answers): the tests wait until none is left.
export const busy = new Set();
export function track(promise) {
  promise = Promise.resolve(promise);
  busy.add(promise);
  promise.finally(() => busy.delete(promise)).catch(() => {});
  return promise;
}

// The category count as the engine reads it: a whole number, or none. A
// kind that reads the grid's size has a row per cell of its grid.
export function categoryCount() {
  const grid = state.list.find((setting) => setting.key === "grid");
  if (grid?.kinds?.includes(state.settings.type)) {
    const side = Number(String(state.settings.grid ?? "").trim());
    if (Number.isInteger(side) && side >= grid.least && side <= grid.most) return side * side;
  }
  const text = String(state.settings.categories ?? "").trim();
  const count = /^\d+$/.test(text) ? Number(text) : 0;
  return Number.isSafeInteger(count) ? count : 0;
}
