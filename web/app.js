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

  // The engine's C functions, with texts in and one JSON object out.
  class Engine {
    constructor(module) {
      this.module = module;
    }

    text(pointer) {
      const text = this.module.UTF8ToString(pointer);
      this.module._tobrimeer_free(pointer);
      return JSON.parse(text);
    }

    // Calls fn with each argument as a C string (null stays NULL).
    call(fn, ...texts) {
      const pointers = texts.map((text) => {
        if (text === null) return 0;
        const size = this.module.lengthBytesUTF8(text) + 1;
        const pointer = this.module._malloc(size);
        this.module.stringToUTF8(text, pointer, size);
        return pointer;
      });
      try {
        const result = this.module["_" + fn](...pointers);
        if (!result) return { error: "Out of memory" };
        return this.text(result);
      } finally {
        pointers.forEach((pointer) => pointer && this.module._free(pointer));
      }
    }

    startRows(first, count) {
      return this.text(this.module._tobrimeer_start_rows(first, count)).rows;
    }

    settingsList() {
      return this.call("tobrimeer_settings").settings;
    }

    // The fonts the page carries, where the engine measures text as the
    // command line does; the browser decodes them (a data: URL, never a
    // request outside the page).
    putFonts(decoded) {
      this.module.FS.mkdir("/fonts");
      for (const [name, bytes] of decoded) this.module.FS.writeFile("/fonts/" + name, new Uint8Array(bytes));
      this.fonts = true;
    }

    build(settings) {
      return this.call(this.fonts ? "tobrimeer_page_build" : "tobrimeer_build", JSON.stringify(settings));
    }

    legendFile(settings) {
      return this.call("tobrimeer_legend_file", JSON.stringify(settings));
    }

    readLegendFile(text, name) {
      return this.call("tobrimeer_read_legend_file", text, name);
    }

    importQgis(bytes, name, layer, settings) {
      const pointer = this.module._malloc(Math.max(bytes.length, 1));
      this.module.HEAPU8.set(bytes, pointer);
      const strings = [name, layer || "", JSON.stringify(settings)].map((text) => {
        const size = this.module.lengthBytesUTF8(text) + 1;
        const at = this.module._malloc(size);
        this.module.stringToUTF8(text, at, size);
        return at;
      });
      try {
        return this.text(this.module._tobrimeer_import_qgis(pointer, bytes.length, ...strings));
      } finally {
        this.module._free(pointer);
        strings.forEach((at) => this.module._free(at));
      }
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

  function label(key) {
    const words = key.replace(/-/g, " ");
    return words.charAt(0).toUpperCase() + words.slice(1);
  }

  // One control per setting: a check box for a flag, a list of the names
  // the engine accepts for the type and the circles, a box with suggestions
  // for other choices, several lines where the text may hold line breaks.
  function control(setting) {
    const id = "setting-" + setting.key;
    const row = document.createElement("div");
    row.className = "setting";
    const name = document.createElement("label");
    name.htmlFor = id;
    name.textContent = SETTING_LABELS[setting.key] ? tr(SETTING_LABELS[setting.key]) : label(setting.key);
    let input;
    if (setting.flag) {
      input = document.createElement("input");
      input.type = "checkbox";
    } else if (setting.key === "type" || setting.key === "circles") {
      input = document.createElement("select");
      for (const choice of setting.choices) {
        const option = document.createElement("option");
        option.value = choice;
        option.textContent = CHOICE_NAMES[choice] ? tr(CHOICE_NAMES[choice]) : choice;
        input.append(option);
      }
    } else if (setting.lines) {
      input = document.createElement("textarea");
      input.rows = 1;
    } else {
      input = document.createElement("input");
      input.type = "text";
      if (setting.choices.length) {
        const list = document.createElement("datalist");
        list.id = id + "-choices";
        for (const choice of setting.choices) {
          const option = document.createElement("option");
          option.value = choice;
          if (CHOICE_NAMES[choice]) option.label = tr(CHOICE_NAMES[choice]);
          list.append(option);
        }
        row.append(list);
        input.setAttribute("list", list.id);
      }
    }
    input.id = id;
    input.dataset.key = setting.key;
    input.title = setting.help;
    input.addEventListener(setting.flag || input.tagName === "SELECT" ? "change" : "input", () => {
      state.settings[setting.key] = setting.flag ? (input.checked ? "yes" : "no") : input.value;
      if (setting.key === "type") enableForKind();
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

  // The controls show the settings.
  function showSettings() {
    for (const setting of state.list) {
      const input = $("setting-" + setting.key);
      if (!input) continue;
      const value = state.settings[setting.key] ?? setting.default;
      if (setting.flag) input.checked = value === "yes" || value === true;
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

  function showGrid() {
    const body = $("grid").tBodies[0];
    const count = categoryCount();
    const shown = Math.min(count, MOST_GRID_ROWS);
    const rows = state.settings.rows;
    // Rows the grid did not have start as a new legend starts them.
    if (rows.length < count) rows.push(...state.engine.startRows(rows.length + 1, count - rows.length));
    body.replaceChildren();
    for (let k = 0; k < shown; ++k) body.append(gridRow(k));
    $("grid-more").hidden = count <= shown;
    $("grid-more").textContent = tr(PAGE_TEXTS.moreRows, shown + 1, count);
    $("categories").disabled = $("setting-categories").disabled;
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
    row.append(number, labelCell, colourCell);
    return row;
  }

  // A legend changed: built again at the next frame, kept in storage.
  let frame = 0;
  function changed() {
    state.unsaved = true;
    if (!frame) frame = requestAnimationFrame(() => {
      frame = 0;
      build();
    });
    try {
      localStorage.setItem(STORAGE_KEY, JSON.stringify(state.settings));
    } catch (error) {
      say(tr(PAGE_TEXTS.notKept, error.message));
    }
  }

  function build() {
    for (const input of document.querySelectorAll("[aria-invalid]")) input.removeAttribute("aria-invalid");
    if ($("setting-categories") && categoryCount() !== $("grid").tBodies[0].rows.length) showGrid();
    const answer = state.engine.build(state.settings);
    const list = $("warnings");
    list.replaceChildren();
    if (answer.error) {
      const item = document.createElement("li");
      item.className = "error";
      item.textContent = said(answer, "errorMessage", "error");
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
    $("svg-code").value = answer.svg;
  }

  let previewUrl = "";
  function showSvg(svg) {
    state.svg = svg;
    if (previewUrl) URL.revokeObjectURL(previewUrl);
    previewUrl = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    $("preview").src = previewUrl;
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

  function legendFileBlob() {
    const answer = state.engine.legendFile(state.settings);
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
    const answer = state.engine.readLegendFile(await file.text(), file.name);
    if (answer.error) return say(said(answer, "errorMessage", "error"));
    take(answer.settings, tr(PAGE_TEXTS.opened, file.name));
    state.unsaved = false;
  }

  async function importQgis(file, layer) {
    if (tooLarge(file, MOST_QGIS_MB)) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const answer = state.engine.importQgis(bytes, file.name, layer, state.settings);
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
  }

  function openDropped(file) {
    if (/\.(qml|qgs|qgz)$/i.test(file.name)) return importQgis(file, "");
    return openLegendFile(file);
  }

  function wire() {
    $("open-legend").addEventListener("click", () => $("legend-file").click());
    $("import-qgis").addEventListener("click", () => $("qgis-file").click());
    $("legend-file").addEventListener("change", (event) => {
      if (event.target.files[0]) openLegendFile(event.target.files[0]);
      event.target.value = "";
    });
    $("qgis-file").addEventListener("change", (event) => {
      if (event.target.files[0]) importQgis(event.target.files[0], "");
      event.target.value = "";
    });
    $("import-layer").addEventListener("click", () => {
      if (state.pendingQgis) importQgis(state.pendingQgis, $("layer").value);
    });
    $("save-legend").addEventListener("click", () => {
      try {
        download(legendFileBlob(), fileName(".tobrimeer"));
        state.unsaved = false;
      } catch (error) {
        say(error.message);
      }
    });
    $("download-svg").addEventListener("click", () => {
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
    // Edited by hand, the code shows as it is.
    $("svg-code").addEventListener("input", () => showSvg($("svg-code").value));
    $("preview").addEventListener("error", () => say(tr(PAGE_TEXTS.cannotDraw)));
    document.addEventListener("dragover", (event) => {
      event.preventDefault();
      document.body.classList.add("dropping");
    });
    document.addEventListener("dragleave", () => document.body.classList.remove("dropping"));
    document.addEventListener("drop", (event) => {
      event.preventDefault();
      document.body.classList.remove("dropping");
      const file = event.dataTransfer.files[0];
      if (file) openDropped(file);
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
      "download-svg": PAGE_TEXTS.downloadSvg, "copy-svg": PAGE_TEXTS.copy, "svg-code-label": PAGE_TEXTS.svgCode,
      "drop-hint": PAGE_TEXTS.dropHint,
    };
    for (const [id, text] of Object.entries(texts)) $(id).textContent = tr(text);
    $("preview").alt = tr(PAGE_TEXTS.preview);
    $("warnings").setAttribute("aria-label", tr(PAGE_TEXTS.warnings));
  }

  // The legend kept in storage, if it still reads; else a new one.
  function startSettings() {
    const kept = localStorage.getItem(STORAGE_KEY);
    if (kept) {
      const answer = state.engine.readLegendFile(JSON.stringify({ ...JSON.parse(kept), "tobrimeer-legend": 1 }),
        "kept legend");
      if (answer.settings) return answer.settings;
    }
    return state.engine.readLegendFile('{"tobrimeer-legend": 1}', "new legend").settings;
  }

  // The carried fonts' bytes, decoded by the browser while the engine starts.
  function decodeFonts() {
    if (typeof PAGE_FONTS !== "object") return Promise.resolve(null);
    return Promise.all(Object.entries(PAGE_FONTS).map(async ([name, base64]) =>
      [name, await (await fetch("data:application/octet-stream;base64," + base64)).arrayBuffer()]));
  }

  async function start() {
    try {
      const [module, fonts] = await Promise.all([createTobrimeerEngine(), decodeFonts()]);
      state.engine = new Engine(module);
      if (fonts) state.engine.putFonts(fonts);
    } catch (error) {
      return say(tr(PAGE_TEXTS.noEngine, error.message));
    }
    state.list = state.engine.settingsList().filter((setting) => setting.key !== "rows");
    try {
      state.settings = startSettings();
    } catch {
      state.settings = state.engine.readLegendFile('{"tobrimeer-legend": 1}', "new legend").settings;
    }
    showPageTexts();
    makeControls();
    wire();
    showSettings();
    build();
    state.unsaved = false;
    say(tr(PAGE_TEXTS.ready));
    document.body.dataset.ready = "yes";
  }

  // For the page's tests: what the buttons would save, without a download.
  window.tobrimeerPage = {
    svg: () => state.svg,
    svgBlob,
    legendFileBlob,
    settings: () => state.settings,
    markSaved: () => { state.unsaved = false; },
    // The median time of a build of the current legend, in milliseconds (the benchmark's figure).
    buildTime: (runs) => {
      const times = [];
      for (let i = 0; i < runs; ++i) {
        const started = performance.now();
        build();
        times.push(performance.now() - started);
      }
      return times.sort((a, b) => a - b)[Math.floor(runs / 2)];
    },
  };

  start();
})();
