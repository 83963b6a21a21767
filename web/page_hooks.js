// What the page's tests and benchmarks ask of it: what the buttons would
// save without a download, when it is idle, how it drew, how fast.
import { legendFileBlob, pdfFile, pngFile, svgBlob } from "./files.js";
import { keptLegend } from "./legend_store.js";
import { nextShown } from "./preview_pane.js";
import { $, busy, state } from "./state.js";

// preview: the page's LegendPreview; editWaiting(): whether an edit waits to be kept and built.
export function installHooks(preview, editWaiting) {
  window.tobrimeerPage = {
    svg: () => state.svg,
    preview: () => state.preview,
    // When the first legend was shown, in milliseconds from the page's opening.
    shownAt: () => state.shownAt,
    svgBlob,
    legendFileBlob,
    // What Download PNG and Download PDF would write (null: nothing, said).
    pngFile,
    pdfFile,
    settings: () => state.settings,
    // What storage keeps of this tab's legend.
    kept: () => keptLegend(),
    markSaved: () => { state.unsaved = false; },
    // Resolves once no change waits to be built, the engine has answered everything and the code is shown.
    idle: async () => {
      while (editWaiting() || busy.size) {
        if (busy.size) await Promise.allSettled([...busy]);
        else await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
      }
    },
    // Told once the next legend is shown (the benchmark's).
    nextShown,
    // A keystroke in the title, at any moment of a frame, until its legend
    // is in the page and until the frame that shows it is drawn: medians in
    // milliseconds, and how many of the runs the very next frame showed
    // (the benchmark's figures).
    keystrokeTimes: async (runs) => {
      const title = $("setting-title");
      const typed = (text) => {
        title.value = text;
        title.dispatchEvent(new Event("input", { bubbles: true }));
      };
      const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
      const before = title.value;
      const shownAfter = [], drawnAfter = [];
      let inNextFrame = 0;
      for (let i = 0; i < runs; ++i) {
        await window.tobrimeerPage.idle();
        await new Promise((done) => setTimeout(done, Math.random() * 17));
        const shown = nextShown();
        const started = performance.now();
        let nextFrame = false;
        requestAnimationFrame(() => { nextFrame = true; });
        typed(`${before} ${i}`);
        await shown;
        shownAfter.push(performance.now() - started);
        if (!nextFrame) ++inNextFrame;
        await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
        drawnAfter.push(performance.now() - started);
      }
      typed(before);
      await window.tobrimeerPage.idle();
      return { shown: median(shownAfter), drawn: median(drawnAfter), inNextFrame };
    },
    // How the preview drew the last legend: "patched", "drawn" or "picture";
    // and whether its drawing is what the code drawn afresh gives.
    previewDrawn: () => ({ how: preview.how, same: preview.canonical() === preview.constructor.canonicalOf(state.preview) }),
    // What the preview shows, in a form two drawings compare in.
    drawing: () => (preview.how === "picture" ? preview.picture.src : preview.canonical()),
  };
}
