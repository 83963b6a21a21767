// Building the legend: one build at a time; settings changed while it runs
// are built after it, once, as they then stand.
import { fillRows, showGridForCount } from "./grid.js";
import { showAnswer } from "./preview_pane.js";
import { $, counted, isCounted, readCount, state, track } from "./state.js";
import { tr } from "./texts.js";

let building = null, again = false;

export function build() {
  if (building) {
    again = true;
    return building;
  }
  building = track((async () => {
    try {
      do {
        again = false;
        await buildOnce();
      } while (again);
    } finally {
      building = null;
    }
  })());
  return building;
}

// A negative category count draws nothing: refused at its field, as a value out of range.
function countRefused() {
  return counted.count < 0 ? { error: tr(PAGE_TEXTS.negativeCount), setting: "categories" } : null;
}

async function buildOnce() {
  // A build that takes longer than a glance is shown as under way.
  const slow = setTimeout(() => {
    $("result").setAttribute("aria-busy", "true");
    $("drawing").hidden = false;
  }, 100);
  try {
    if (!isCounted()) await readCount();
    await fillRows();
    showGridForCount();
    const answer = countRefused() ?? await state.engine.build(state.settings, state.options);
    if (!again) showAnswer(answer);
  } finally {
    clearTimeout(slow);
    $("result").removeAttribute("aria-busy");
    $("drawing").hidden = true;
  }
}

// The build under way, or null.
export const buildUnderWay = () => building;
