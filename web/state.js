// What the page's modules share: the legend being edited, what the last
// build gave, and the work under way.

export const $ = (id) => document.getElementById(id);

// The grid shows this many rows at most; rows beyond it keep their texts.
export const MOST_GRID_ROWS = 500;

export const state = {
  engine: null,
  list: [],          // the settings, as the engine lists them
  choiceNames: {},   // each choice's name as the window shows it, by the setting's key
  palettes: [],      // every palette with its swatch's colours
  options: { layers: false },  // the build's options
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

// The category count as the engine read the count's text (counted.text):
// a whole number; a text that does not read keeps the count before it, so
// that the grid keeps its rows while the count is typed.
export const counted = { text: null, count: 0 };
export function categoryCount() {
  // A kind that reads the grid's size has a row per cell of its grid.
  const grid = state.list.find((setting) => setting.key === "grid");
  if (grid?.kinds?.includes(state.settings.type)) {
    // A legend that leaves the size at its default does not hold it.
    const side = Number(String(state.settings.grid ?? grid.default).trim());
    if (Number.isInteger(side) && side >= grid.least && side <= grid.most) return side * side;
  }
  return Math.max(counted.count, 0);
}

// Whether the count's text now is the one the engine read.
export const isCounted = () => counted.text === String(state.settings.categories ?? "");

// The engine reads the count's text.
export async function readCount() {
  const text = String(state.settings.categories ?? "");
  try {
    const answer = await state.engine.categoryCount(text);
    if (!answer.error) counted.count = answer.count;
  } finally {
    counted.text = text;
  }
}
