// The legend maker in the browser. The engine (WebAssembly, the same code as
// the command line) builds every legend and reads and writes every file;
// this page only gathers the settings, shows what the engine answers, and
// keeps the legend in the browser's storage while it is edited.
"use strict";

(function () {
  const STORAGE_KEY = "tobrimeer-legend";
  // The most a legend file and a QGIS style or project may have, in MB, as
  // the command line reads them: nothing near these is one.
  const MOST_LEGEND_FILE_MB = 64;
  const MOST_QGIS_MB = 256;
  // The grid shows this many rows at most; rows beyond it keep their texts.
  const MOST_GRID_ROWS = 500;
  // A longer SVG code is put in its box only when asked, and a longer legend
  // is not previewed, in MB: either would slow every keystroke.
  const MOST_EDITED_CODE_MB = 1;
  const MOST_PREVIEW_MB = 4;

  // Where each setting stands, by its key; a setting not listed goes with
  // the last group, so that a new one always has a control.
  const GROUPS = [
    [PAGE_TEXTS.groupLegend, ["type", "circles", "title", "description1", "description2", "width", "size", "categories", "max",
      "circle-color", "bar-width"]],
    [PAGE_TEXTS.groupValues, ["values", "scaling", "min-value", "min-size", "decimals", "thousands", "decimal-mark",
      "prefix", "suffix", "value-labels"]],
    [PAGE_TEXTS.groupKey, ["class-labels", "breaks", "no-data", "no-data-color", "orientation", "columns", "key-shape"]],
    [PAGE_TEXTS.groupText, []],
  ];

  const $ = (id) => document.getElementById(id);

  // The browser's language, where the window has a translation for it.
  const LANGUAGE = (() => {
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
  function tr(marked, ...values) {
    return filled(TRANSLATIONS[marked.context + "\u0004" + marked.text] ?? marked.text, values);
  }

  // One of the engine's messages ({"text"} or {"id", "values"}) in the page's language.
  function engineText(message) {
    if (!message) return "";
    if (message.text !== undefined) return message.text;
    const text = TRANSLATIONS["legend\u0004" + message.id] ?? message.id;
    return filled(text, message.values.map(engineText));
  }

  // The error display's rule, as the engine's: a full stop unless the text ends in one (or sorts below it).
  function withFullStop(text) {
    return !text || text.slice(-1) <= "." ? text : text + ".";
  }

  // An answer's message in the page's language, or its English text.
  function said(answer, messageKey, englishKey) {
    return answer[messageKey] ? withFullStop(engineText(answer[messageKey])) : answer[englishKey];
  }

  // The engine in its worker (engine_worker.js): every call answers with a
  // promise of the C function's JSON object, so that the page answers while
  // a large legend is built. A worker that stops is started again.
  class Engine {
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
      say(tr(PAGE_TEXTS.restarted, text));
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

    // With the fonts the page carries, text is measured as the command line measures it.
    async build(settings) {
      const text = JSON.stringify(settings);
      await this.ready;
      return this.call(this.measured ? "tobrimeer_page_build" : "tobrimeer_build", text);
    }

    legendFile(settings) {
      return this.call("tobrimeer_legend_file", JSON.stringify(settings));
    }

    readLegendFile(text, name) {
      return this.call("tobrimeer_read_legend_file", text, name);
    }

    importQgis(bytes, name, layer, settings) {
      return this.call("tobrimeer_import_qgis", bytes, name, layer || "", JSON.stringify(settings));
    }
  }

  // The page's state: the settings as a legend file holds them, and what
  // the last build gave.
  const state = {
    engine: null,
    list: [],
    settings: null,
    svg: "",
    unsaved: false,
    pendingQgis: null, // a project waiting for its layer to be chosen
  };

  function say(text) {
    $("status").textContent = text;
  }

  function settingLabel(setting) {
    if (SETTING_LABELS[setting.key]) return tr(SETTING_LABELS[setting.key]);
    const words = setting.key.replace(/-/g, " ");
    return words.charAt(0).toUpperCase() + words.slice(1);
  }

  function choiceName(choice) {
    if (choice === "") return tr(PAGE_TEXTS.styleDefault);
    return CHOICE_NAMES[choice] ? tr(CHOICE_NAMES[choice]) : choice;
  }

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
      for (const choice of setting.choices) {
        const option = new Option(choice, choice);
        if (CHOICE_NAMES[choice]) option.label = tr(CHOICE_NAMES[choice]);
        list.append(option);
      }
      row.append(list);
      input.setAttribute("list", list.id);
    }
    return input;
  }

  function control(setting) {
    const id = "setting-" + setting.key;
    const row = document.createElement("div");
    row.className = setting.flag ? "setting flag" : "setting";
    const name = document.createElement("label");
    name.htmlFor = id;
    name.textContent = settingLabel(setting);
    const input = inputFor(setting, row, id);
    input.id = id;
    input.dataset.key = setting.key;
    input.title = setting.help;
    input.addEventListener(setting.flag || input.tagName === "SELECT" ? "change" : "input", () => {
      state.settings[setting.key] = setting.flag ? (input.checked ? "yes" : "no") : input.value;
      if (setting.key === "type" || setting.key === "fit") enableForKind();
      if (["type", "class-labels", "breaks"].includes(setting.key)) showBreaks();
      changed();
    });
    row.prepend(name);
    row.append(input);
    return row;
  }

  function makeControls() {
    const groups = $("groups");
    const placed = new Set(GROUPS.flatMap(([, keys]) => keys));
    for (const [title, keys] of GROUPS) {
      const set = document.createElement("fieldset");
      const legend = document.createElement("legend");
      legend.textContent = tr(title);
      set.append(legend);
      const settings = keys.length
        ? keys.map((key) => state.list.find((setting) => setting.key === key)).filter(Boolean)
        : state.list.filter((setting) => !placed.has(setting.key));
      settings.forEach((setting) => set.append(control(setting)));
      groups.append(set);
    }
  }

  // A list shows a text it does not offer (a legend file's, say) as it is,
  // so that showing it changes nothing.
  function showChoice(input, value) {
    if (![...input.options].some((option) => option.value === value)) input.append(new Option(value, value));
    input.value = value;
  }

  // The controls show the settings.
  function showSettings() {
    for (const setting of state.list) {
      const input = $("setting-" + setting.key);
      if (!input) continue;
      const value = String(state.settings[setting.key] ?? setting.default);
      if (setting.flag) input.checked = value === "yes";
      else if (input.tagName === "SELECT") showChoice(input, value);
      else if (input.value !== value) input.value = value;
    }
    enableForKind();
    showGrid();
  }

  // Only the settings the kind reads can be changed; the others keep their texts.
  function enableForKind() {
    const kind = state.settings.type;
    for (const setting of state.list) {
      const input = $("setting-" + setting.key);
      if (input) input.disabled = Array.isArray(setting.kinds) && !setting.kinds.includes(kind);
    }
    // A fitted legend's width is not typed.
    $("setting-width").disabled = state.settings.fit === "yes";
    $("categories").disabled = $("setting-categories").disabled;
  }

  function categoryCount() {
    const count = Number.parseInt(state.settings.categories, 10);
    return Number.isFinite(count) && count > 0 ? count : 0;
  }

  // A colour the picker can show: #rrggbb for any colour the browser reads.
  function pickerColour(text) {
    const probe = document.createElement("canvas").getContext("2d");
    probe.fillStyle = "#000000";
    probe.fillStyle = text;
    return /^#[0-9a-f]{6}$/i.test(probe.fillStyle) ? probe.fillStyle : "#000000";
  }

  // Rows the grid did not have start as a new legend starts them.
  async function fillRows() {
    const count = categoryCount(), have = state.settings.rows.length;
    if (have >= count) return;
    const more = await state.engine.startRows(have + 1, count - have);
    if (state.settings.rows.length === have) state.settings.rows = state.settings.rows.concat(more);
  }

  let gridShown = -1;
  function showGrid() {
    const body = $("grid").tBodies[0];
    const count = categoryCount();
    const shown = Math.min(count, MOST_GRID_ROWS, state.settings.rows.length);
    body.replaceChildren();
    for (let k = 0; k < shown; ++k) body.append(gridRow(k));
    gridShown = shown;
    showBreaks();
    showRowsBeyond();
    $("categories").disabled = $("setting-categories").disabled;
  }

  // What the grid does not show of the count.
  function showRowsBeyond() {
    const count = categoryCount();
    $("grid-more").hidden = count <= MOST_GRID_ROWS;
    $("grid-more").textContent = tr(PAGE_TEXTS.moreRows, MOST_GRID_ROWS + 1, count);
  }

  function gridRow(k) {
    const row = document.createElement("tr");
    const number = document.createElement("td");
    number.textContent = String(k + 1);
    const labelCell = document.createElement("td");
    // A label may hold line breaks, each a line of the legend.
    const labelInput = document.createElement("textarea");
    labelInput.rows = 1;
    labelInput.value = state.settings.rows[k].label ?? "";
    labelInput.setAttribute("aria-label", tr(PAGE_TEXTS.labelOf, k + 1));
    labelInput.addEventListener("input", () => {
      state.settings.rows[k].label = labelInput.value;
      changed();
    });
    labelCell.append(labelInput);
    const colourCell = document.createElement("td");
    const colourBox = document.createElement("div");
    colourBox.className = "colour-cell";
    const colourInput = document.createElement("input");
    colourInput.type = "text";
    colourInput.value = state.settings.rows[k].color ?? "";
    colourInput.setAttribute("aria-label", tr(PAGE_TEXTS.colourOf, k + 1));
    const picker = document.createElement("input");
    picker.type = "color";
    picker.value = pickerColour(colourInput.value);
    picker.setAttribute("aria-label", tr(PAGE_TEXTS.chooseColourOf, k + 1));
    colourInput.addEventListener("input", () => {
      state.settings.rows[k].color = colourInput.value;
      picker.value = pickerColour(colourInput.value);
      changed();
    });
    picker.addEventListener("input", () => {
      colourInput.value = picker.value;
      state.settings.rows[k].color = picker.value;
      changed();
    });
    colourBox.append(colourInput, picker);
    colourCell.append(colourBox);
    row.append(number, labelCell, colourCell, breakCell(k, k), breakCell(k, k + 1));
    return row;
  }

  // The break values as the grid shows them: the setting's list, by boundary.
  function breakValues() {
    const text = String(state.settings.breaks ?? "");
    return text.trim() ? text.split(";").map((value) => value.trim()) : [];
  }

  // Class k's boundary `at` (k is its lower, k + 1 its upper): a class's
  // upper boundary is the next one's lower, so either cell changes both.
  function breakCell(k, at) {
    const cell = document.createElement("td");
    cell.className = "break-cell";
    const input = document.createElement("input");
    input.type = "text";
    input.inputMode = "decimal";
    input.dataset.boundary = String(at);
    input.value = breakValues()[at] ?? "";
    input.setAttribute("aria-label", tr(at === k ? PAGE_TEXTS.fromOf : PAGE_TEXTS.toOf, k + 1));
    input.addEventListener("input", () => {
      const values = breakValues();
      while (values.length <= at) values.push("");
      values[at] = input.value.trim();
      while (values.length && values[values.length - 1] === "") values.pop();
      state.settings.breaks = values.join("; ");
      showBreaks(input);
      changed();
    });
    cell.append(input);
    return cell;
  }

  // The grid's break columns show where the key draws break values; their
  // cells follow the setting (but the one being typed in).
  function showBreaks(typing = null) {
    const breaksInput = $("setting-breaks");
    const shown = state.settings["class-labels"] === "breaks" && breaksInput && !breaksInput.disabled;
    $("grid").classList.toggle("with-breaks", Boolean(shown));
    const values = breakValues();
    for (const input of $("grid").querySelectorAll("input[data-boundary]"))
      if (input !== typing) input.value = values[Number(input.dataset.boundary)] ?? "";
    if (breaksInput && typing && breaksInput.value !== state.settings.breaks) breaksInput.value = state.settings.breaks;
  }

  // Work under way (the engine's answers): the tests wait until none is left.
  const busy = new Set();
  function track(promise) {
    busy.add(promise);
    promise.finally(() => busy.delete(promise)).catch(() => {});
    return promise;
  }

  // A legend changed: once the keystrokes waiting are read, it is kept in
  // storage and built again, so that it is drawn in the next frame.
  let pending = 0;
  function changed() {
    state.unsaved = true;
    if (!pending) pending = setTimeout(() => {
      pending = 0;
      keep();
      build();
    }, 0);
  }

  // The legend in the browser's storage; rows beyond its categories are
  // left out (they stay in the page while it is open).
  function keep() {
    const count = categoryCount();
    const settings = state.settings.rows.length > count
      ? { ...state.settings, rows: state.settings.rows.slice(0, count) } : state.settings;
    try {
      localStorage.setItem(STORAGE_KEY, JSON.stringify(settings));
    } catch (error) {
      say(tr(PAGE_TEXTS.notKept, error.message));
    }
  }

  // One build at a time; settings changed while it runs are built after it,
  // once, as they then stand.
  let building = null, again = false;
  function build() {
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

  async function buildOnce() {
    // A build that takes longer than a glance is shown as under way.
    const slow = setTimeout(() => {
      $("result").setAttribute("aria-busy", "true");
      $("drawing").hidden = false;
    }, 100);
    try {
      await fillRows();
      if (gridShown !== Math.min(categoryCount(), MOST_GRID_ROWS)) showGrid();
      else showRowsBeyond();
      const answer = await state.engine.build(state.settings);
      if (!again) showAnswer(answer);
    } finally {
      clearTimeout(slow);
      $("result").removeAttribute("aria-busy");
      $("drawing").hidden = true;
    }
  }

  // An error's text, with the name of its setting in front unless it says it.
  function errorText(answer) {
    const text = said(answer, "errorMessage", "error");
    const setting = answer.setting && state.list.find((candidate) => candidate.key === answer.setting);
    if (!setting) return text;
    const name = settingLabel(setting);
    return text.toLowerCase().startsWith(name.toLowerCase()) ? text : tr(PAGE_TEXTS.settingSaid, name, text);
  }

  function showAnswer(answer) {
    for (const input of document.querySelectorAll("[aria-invalid]")) input.removeAttribute("aria-invalid");
    const list = $("warnings");
    list.replaceChildren();
    // After an error the legend shown is the last one that built: marked so.
    $("result").classList.toggle("stale", Boolean(answer.error));
    $("stale").hidden = !answer.error;
    if (answer.error) {
      const item = document.createElement("li");
      item.className = "error";
      item.textContent = errorText(answer);
      list.append(item);
      const input = answer.setting && $("setting-" + answer.setting);
      if (input) input.setAttribute("aria-invalid", "true");
      return;
    }
    answer.warnings.forEach((warning, i) => {
      const item = document.createElement("li");
      const message = answer.warningMessages && answer.warningMessages[i];
      item.textContent = message ? withFullStop(engineText(message)) : warning;
      list.append(item);
    });
    showSvg(answer.svg);
    showCodeSoon(answer.svg);
  }

  // The code follows once the legend is on screen: a long code takes its
  // box longer to lay out than the legend takes to draw.
  let codeShown = 0;
  function showCodeSoon(svg) {
    const turn = ++codeShown;
    track(new Promise((done) => requestAnimationFrame(() => setTimeout(() => {
      if (turn === codeShown) showCode(svg);
      done();
    }, 0))));
  }

  const megabytes = (text) => (text.length / (1024 * 1024)).toFixed(1);

  // A long code is put in its box only when asked: a box of megabytes slows
  // every keystroke of the page.
  function showCode(svg) {
    const large = svg.length > MOST_EDITED_CODE_MB * 1024 * 1024;
    $("large-code").hidden = !large;
    $("svg-code").hidden = large;
    if (large) {
      $("large-code-text").textContent = tr(PAGE_TEXTS.largeCode, megabytes(svg));
      $("svg-code").value = "";
    } else {
      $("svg-code").value = svg;
    }
  }

  // The preview draws the legend as an SVG picture. A browser drawing a
  // picture ignores a font size without a unit inside a style, which QGIS
  // and librsvg read in the drawing's units: the preview's copy says them.
  function previewText(svg) {
    return svg.replace(/(font-size:\s*)(-?(?:\d+\.?\d*|\.\d+))(?=\s*[;"'}])/g, "$1$2px");
  }

  // Whether the code is one well-formed XML document.
  const isWellFormed = (code) => LegendPreview.isWellFormed(code);

  // A note at the code, or none.
  function codeNote(text) {
    $("code-note").textContent = text;
    $("code-note").hidden = !text;
    if (text) $("svg-code").setAttribute("aria-invalid", "true");
    else $("svg-code").removeAttribute("aria-invalid");
  }

  let preview = null;
  let whenShown = null;  // the benchmark's, told when a legend is shown
  function showSvg(svg) {
    state.svg = svg;
    codeNote("");
    const large = svg.length > MOST_PREVIEW_MB * 1024 * 1024;
    $("large-preview").hidden = !large;
    if (large) {
      $("large-preview").textContent = tr(PAGE_TEXTS.largePreview, megabytes(svg));
      preview.hide();
      return;
    }
    state.preview = previewText(svg);
    preview.draw(state.preview);
    if (whenShown) whenShown();
    whenShown = null;
  }

  function download(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  function fileName(extension) {
    const title = String(state.settings.title || "legend").split(/\r?\n|\r/)[0];
    const safe = title.replace(/[^\p{L}\p{N} _.-]+/gu, "").trim().slice(0, 60);
    return (safe || "legend") + extension;
  }

  // What "Download SVG" writes: the engine's text exactly, UTF-8, CR LF.
  function svgBlob() {
    return new Blob([state.svg], { type: "image/svg+xml" });
  }

  async function legendFileBlob() {
    const answer = await state.engine.legendFile(state.settings);
    if (answer.error) throw new Error(said(answer, "errorMessage", "error"));
    return new Blob([answer.text], { type: "application/x-tobrimeer-legend" });
  }

  function take(settings, what) {
    state.settings = settings;
    showSettings();
    changed();
    say(what);
  }

  // A file larger than such files are is said without reading it.
  function tooLarge(file, mostMB) {
    if (file.size <= mostMB * 1024 * 1024) return false;
    say(`${file.name}: ` + withFullStop(engineText({ id: "It is larger than %1 MB", values: [{ text: String(mostMB) }] })));
    return true;
  }

  async function openLegendFile(file) {
    if (tooLarge(file, MOST_LEGEND_FILE_MB)) return;
    const answer = await state.engine.readLegendFile(await file.text(), file.name);
    if (answer.error) return say(said(answer, "errorMessage", "error"));
    take(answer.settings, tr(PAGE_TEXTS.opened, file.name));
    state.unsaved = false;
  }

  async function importQgis(file, layer) {
    if (tooLarge(file, MOST_QGIS_MB)) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const answer = await state.engine.importQgis(bytes, file.name, layer, state.settings);
    $("layer-choice").hidden = true;
    if (answer.layers) {
      state.pendingQgis = file;
      const choice = $("layer");
      choice.replaceChildren(...answer.layers.map((name) => new Option(name, name)));
      $("layer-choice").hidden = false;
      choice.focus();
      return say(said(answer, "errorMessage", "error"));
    }
    if (answer.error) return say(said(answer, "errorMessage", "error"));
    take(answer.settings, (answer.noteMessages || []).map((note) => withFullStop(engineText(note))).join(" "));
    // The layer's button is gone: the keyboard goes on from the import's.
    if (layer) $("import-qgis").focus();
  }

  function openDropped(file) {
    if (/\.(qml|qgs|qgz)$/i.test(file.name)) return importQgis(file, "");
    return openLegendFile(file);
  }

  function wire() {
    $("open-legend").addEventListener("click", () => $("legend-file").click());
    $("import-qgis").addEventListener("click", () => $("qgis-file").click());
    $("legend-file").addEventListener("change", (event) => {
      if (event.target.files[0]) track(openLegendFile(event.target.files[0]));
      event.target.value = "";
    });
    $("qgis-file").addEventListener("change", (event) => {
      if (event.target.files[0]) track(importQgis(event.target.files[0], ""));
      event.target.value = "";
    });
    $("import-layer").addEventListener("click", () => {
      if (state.pendingQgis) track(importQgis(state.pendingQgis, $("layer").value));
    });
    $("save-legend").addEventListener("click", async () => {
      try {
        download(await legendFileBlob(), fileName(".tobrimeer"));
        state.unsaved = false;
      } catch (error) {
        say(error.message);
      }
    });
    $("download-svg").addEventListener("click", () => {
      if (!isWellFormed(state.svg) && !window.confirm(tr(PAGE_TEXTS.saveIllFormed))) return;
      download(svgBlob(), fileName(".svg"));
      state.unsaved = false;
    });
    $("copy-svg").addEventListener("click", async () => {
      try {
        await navigator.clipboard.writeText(state.svg);
        say(tr(PAGE_TEXTS.copied));
      } catch {
        $("svg-code").select();
        say(tr(document.execCommand("copy") ? PAGE_TEXTS.copied : PAGE_TEXTS.copyByHand));
      }
    });
    $("show-code").addEventListener("click", () => {
      $("svg-code").value = state.svg;
      $("svg-code").hidden = false;
      $("large-code").hidden = true;
    });
    // Edited by hand, the code shows as it is, once it is a document a
    // reader can open; till then the last drawing stays, and a note says why.
    $("svg-code").addEventListener("input", () => {
      const code = $("svg-code").value;
      ++codeShown;  // the code typed here stays, not an earlier legend's
      state.svg = code;
      if (isWellFormed(code)) showSvg(code);
      else codeNote(tr(PAGE_TEXTS.cannotDraw));
    });
    $("preview").addEventListener("error", () => {
      if ($("preview").getAttribute("src")) codeNote(tr(PAGE_TEXTS.cannotDraw));
    });
    document.addEventListener("dragover", (event) => {
      event.preventDefault();
      document.body.classList.add("dropping");
    });
    document.addEventListener("dragleave", () => document.body.classList.remove("dropping"));
    document.addEventListener("drop", (event) => {
      event.preventDefault();
      document.body.classList.remove("dropping");
      const file = event.dataTransfer.files[0];
      if (file) track(openDropped(file));
    });
    window.addEventListener("beforeunload", (event) => {
      if (!state.unsaved) return;
      event.preventDefault();
      event.returnValue = "";
    });
  }

  // The page's fixed texts in its language.
  function showPageTexts() {
    document.documentElement.lang = LANGUAGE;
    document.title = tr(PAGE_TEXTS.title);
    const texts = {
      "page-title": PAGE_TEXTS.title, "settings-title": PAGE_TEXTS.settings, "result-title": PAGE_TEXTS.legend,
      "open-legend": PAGE_TEXTS.openLegend, "save-legend": PAGE_TEXTS.saveLegend, "import-qgis": PAGE_TEXTS.importQgis,
      "layer-label": PAGE_TEXTS.layer, "import-layer": PAGE_TEXTS.importLayer, "categories-title": PAGE_TEXTS.categories,
      "grid-category": PAGE_TEXTS.category, "grid-label": PAGE_TEXTS.label, "grid-colour": PAGE_TEXTS.colour,
      "grid-from": PAGE_TEXTS.from, "grid-to": PAGE_TEXTS.to,
      "download-svg": PAGE_TEXTS.downloadSvg, "copy-svg": PAGE_TEXTS.copy, "svg-code-label": PAGE_TEXTS.svgCode,
      "drop-hint": PAGE_TEXTS.dropHint, "stale": PAGE_TEXTS.stale, "show-code": PAGE_TEXTS.showCode,
      "drawing": PAGE_TEXTS.drawing, "skip-to-legend": PAGE_TEXTS.skipToLegend,
    };
    for (const [id, text] of Object.entries(texts)) $(id).textContent = tr(text);
    preview.label = tr(PAGE_TEXTS.preview);
    // The frame scrolls a wide or long legend: reached by the keyboard too.
    $("preview-frame").setAttribute("aria-label", tr(PAGE_TEXTS.preview));
    $("warnings").setAttribute("aria-label", tr(PAGE_TEXTS.warnings));
  }

  // The legend kept in storage, if it still reads; else a new one (as the
  // page's start holds it, when it has one).
  async function startSettings(begun) {
    try {
      const kept = localStorage.getItem(STORAGE_KEY);
      if (kept) {
        const text = JSON.stringify({ ...JSON.parse(kept), "tobrimeer-legend": 1 });
        const answer = await state.engine.readLegendFile(text, "kept legend");
        if (answer.settings) return answer.settings;
      }
    } catch {
      // What storage kept does not read: a new legend.
    }
    if (begun) return JSON.parse(JSON.stringify(begun.legend));
    return (await state.engine.readLegendFile('{"tobrimeer-legend": 1}', "new legend")).settings;
  }

  // The worker's code: the engine's, the fonts' and engine_worker.js, and
  // the engine's WebAssembly, inside the page when it is one file (the
  // WebAssembly gzipped, in base64), else beside it. They come last in the
  // page, after everything it shows.
  async function workerCode() {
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

  // A new legend shows at once, from the page's start (start.js, made by the
  // same engine), while the engine starts in its worker; a kept one waits
  // for the engine.
  async function start() {
    preview = new LegendPreview($("preview-frame"), $("preview"));
    const begun = typeof PAGE_START === "object" ? PAGE_START : null;
    try {
      state.engine = new Engine(workerCode());
      state.engine.ready.then(() => {
        state.started = true;
        say(tr(PAGE_TEXTS.ready));
      }, (error) => say(tr(PAGE_TEXTS.noEngine, error.message)));
      state.list = (begun ? begun.settings : await state.engine.settingsList()).filter((setting) => setting.key !== "rows");
      state.settings = await startSettings(begun);
    } catch (error) {
      return say(tr(PAGE_TEXTS.noEngine, error.message));
    }
    showPageTexts();
    if (!state.started) say(tr(PAGE_TEXTS.loading));
    makeControls();
    wire();
    showSettings();
    if (begun && JSON.stringify(state.settings) === JSON.stringify(begun.legend)) showAnswer(begun.answer);
    else await build();
    state.unsaved = false;
    state.shownAt = performance.now();
    document.body.dataset.ready = "yes";
  }

  // For the page's tests: what the buttons would save, without a download.
  window.tobrimeerPage = {
    svg: () => state.svg,
    preview: () => state.preview,
    // When the first legend was shown, in milliseconds from the page's opening.
    shownAt: () => state.shownAt,
    svgBlob,
    legendFileBlob,
    settings: () => state.settings,
    markSaved: () => { state.unsaved = false; },
    // Resolves once no change waits to be built, the engine has answered everything and the code is shown.
    idle: async () => {
      while (pending || busy.size) {
        if (busy.size) await Promise.allSettled([...busy]);
        else await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
      }
    },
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
        const shown = new Promise((done) => { whenShown = done; });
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
    previewDrawn: () => ({ how: preview.how, same: preview.canonical() === LegendPreview.canonicalOf(state.preview) }),
    // What the preview shows, in a form two drawings compare in.
    drawing: () => (preview.how === "picture" ? preview.picture.src : preview.canonical()),
  };

  start();
})();
