// The engine in its worker (engine_worker.js): every call answers with a
// promise of the C function's JSON object, so that the page answers while
// a large legend is built. A worker that stops is started again.
import { $ } from "./state.js";
import { say, sayError } from "./status.js";
import { tr } from "./texts.js";

export class Engine {
  // code: a promise of the worker's code and the engine's WebAssembly.
  constructor(code) {
    this.pending = new Map();
    this.next = 0;
    this.ready = code.then(({ text, wasm }) => {
      this.url = URL.createObjectURL(new Blob([text], { type: "text/javascript" }));
      this.wasm = wasm;
      return this.start();
    });
  }

  async start() {
    this.worker = new Worker(this.url);
    this.worker.onmessage = ({ data }) => {
      if (data.wants) this.sendFonts(data.wants);
      else this.answered(data.id, data.answer);
    };
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.stopped(event.message);
    };
    const answer = await this.send({ start: true, wasm: this.wasm });
    if (answer.error) throw new Error(answer.error);
    this.measured = answer.fonts > 0;
  }

  // A group of fonts the page carries last (or beside it), Noto CJK, for
  // the worker that asks for it; none when it cannot be had.
  async sendFonts(group) {
    let fonts = {};
    try {
      if (document.readyState === "loading")
        await new Promise((done) => document.addEventListener("DOMContentLoaded", done));
      const element = $("fonts-" + group);
      if (element && element.textContent.trim()) fonts = JSON.parse(element.textContent);
      else if (element) fonts = await (await fetch(element.dataset.src)).json();
    } catch (error) {
      say(tr(PAGE_TEXTS.noCjk, error.message));
    }
    this.worker.postMessage({ fonts: { group, files: fonts } });
  }

  answered(id, answer) {
    const done = this.pending.get(id);
    this.pending.delete(id);
    if (done) done(answer);
  }

  // The worker is gone (out of memory, a fault): what it was asked fails
  // with the reason, and a new one takes its place.
  stopped(reason) {
    const text = reason || "stopped";
    for (const done of this.pending.values()) done({ error: text });
    this.pending.clear();
    this.worker.terminate();
    sayError(tr(PAGE_TEXTS.restarted, text));
    this.ready = this.start();
  }

  send(message, transfer = []) {
    const id = ++this.next;
    return new Promise((done) => {
      this.pending.set(id, done);
      this.worker.postMessage({ ...message, id }, transfer);
    });
  }

  // One of the engine's C functions; texts, numbers, null and bytes as its arguments.
  async call(fn, ...args) {
    await this.ready;
    const answer = await this.send({ fn, args });
    if (answer.failed) this.stopped(answer.error);
    return answer;
  }

  async startRows(first, count) {
    return (await this.call("tobrimeer_start_rows", first, count)).rows || [];
  }

  async settingsList() {
    return (await this.call("tobrimeer_settings")).settings;
  }

  // With the fonts the page carries, text is measured as the command line
  // measures it; options: the build's ({layers: true}).
  async build(settings, options = {}) {
    const text = JSON.stringify(settings);
    await this.ready;
    if (!this.measured) return this.call("tobrimeer_build", text);
    return this.call("tobrimeer_page_build_with", text, JSON.stringify(options));
  }

  // The category count as a build reads the text: {count} or a failure.
  categoryCount(text) {
    return this.call("tobrimeer_category_count", text);
  }

  // Each choice's name as the window shows it, by the setting's key.
  async choiceNames() {
    return (await this.call("tobrimeer_choice_names")).choiceNames;
  }

  // Every palette with its swatch's colours.
  async palettes() {
    return (await this.call("tobrimeer_palettes")).palettes;
  }

  legendFile(settings) {
    return this.call("tobrimeer_legend_file", JSON.stringify(settings));
  }

  readLegendFile(text, name) {
    return this.call("tobrimeer_read_legend_file", text, name);
  }

  // A new legend's settings, as the command line starts them.
  async newLegend() {
    return (await this.readLegendFile('{"tobrimeer-legend": 1}', "new legend")).settings;
  }

  importQgis(bytes, name, layer, settings) {
    return this.call("tobrimeer_import_qgis", bytes, name, layer || "", JSON.stringify(settings));
  }
}

// The worker's code: the engine's, the fonts' and engine_worker.js, and
// the engine's WebAssembly, inside the page when it is one file (the
// WebAssembly gzipped, in base64), else beside it. They come last in the
// page, after everything it shows.
export async function workerCode() {
  if (!window.tobrimeerWorkerCode)
    await new Promise((done) => document.addEventListener("tobrimeer-worker-code", done, { once: true }));
  const fetched = async (id, read) => {
    const element = $(id);
    if (element.textContent.trim()) return element.textContent.trim();
    const response = await fetch(element.dataset.src);
    if (!response.ok) throw new Error(`${element.dataset.src}: ${response.status}`);
    return read(response);
  };
  const [wasm, ...texts] = await Promise.all([fetched("engine-wasm", (response) => response.arrayBuffer()),
    ...["engine-code", "fonts-code", "worker-code"].map((id) => fetched(id, (response) => response.text()))]);
  return { text: texts.join("\n;\n"), wasm };
}
