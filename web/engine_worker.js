// The engine in a thread of its own, so that the page answers while a large
// legend is built. The page makes this worker from the engine's code
// (tobrimeer-engine.js) and the fonts it carries (fonts.js: PAGE_FONTS,
// each file gzipped, in base64) followed by this file, and sends it messages:
//   {start: true, wasm}                 first, with the engine's WebAssembly: its bytes (an ArrayBuffer),
//                                       or gzipped in base64; answered {id, answer: {started: true, fonts: how many}}
//   {fonts: {group, files: {file name: gzipped bytes in base64}}}
//                                       a group of fonts (FONT_GROUPS), once this worker asked for it
//                                       with {wants: group}
//   {id, fn, args}                      one of the engine's C functions: texts become C strings,
//                                       null stays NULL, bytes become a pointer and a length;
//                                       answered {id, answer: the function's JSON object}
"use strict";

let module = null;
let started = null;

async function unpacked(base64) {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The engine starts while the fonts are unpacked.
async function start(wasm) {
  const created = (typeof wasm === "string" ? unpacked(wasm) : Promise.resolve(new Uint8Array(wasm)))
    .then((wasmBinary) => createTobrimeerEngine({ wasmBinary }));
  const fonts = typeof PAGE_FONTS === "object" ? Object.entries(PAGE_FONTS) : [];
  const files = await Promise.all(fonts.map(async ([name, base64]) => [name, await unpacked(base64)]));
  module = await created;
  module.FS.mkdir("/fonts");
  for (const [name, bytes] of files) module.FS.writeFile("/fonts/" + name, bytes);
  return files.length;
}

// Each argument in the engine's memory, as the C function takes it.
function cArguments(args, allocated) {
  const put = (size) => {
    const pointer = module._malloc(Math.max(size, 1));
    if (!pointer) throw new Error("Out of memory");
    allocated.push(pointer);
    return pointer;
  };
  return args.flatMap((arg) => {
    if (arg === null) return [0];
    if (typeof arg === "number") return [arg];
    if (arg instanceof Uint8Array) {
      const pointer = put(arg.length);
      module.HEAPU8.set(arg, pointer);
      return [pointer, arg.length];
    }
    const size = module.lengthBytesUTF8(arg) + 1;
    const pointer = put(size);
    module.stringToUTF8(arg, pointer, size);
    return [pointer];
  });
}

// Noto CJK is large: the page hands its fonts over when a call first needs
// them, for a text in Chinese, Japanese or Korean (drawn from Noto Sans CJK
// whatever the family) or a family of them asked for by name.
const CJK_TEXT = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Hangul}\p{Script=Bopomofo}\u3000-\u303f\uff00-\uffef]/u;
const FONT_GROUPS = [
  { group: "cjk", wanted: (text) => CJK_TEXT.test(text) || /noto sans (mono )?cjk/i.test(text) },
  { group: "cjk-serif", wanted: (text) => /noto serif cjk/i.test(text) },
];
const written = new Map();  // group: its files written, a promise
const arrived = new Map();  // group: what takes its files as they come

function fontGroup(group) {
  if (!written.has(group)) {
    written.set(group, new Promise((take) => {
      arrived.set(group, take);
      self.postMessage({ wants: group });
    }).then(async (files) => {
      for (const [name, base64] of Object.entries(files || {})) module.FS.writeFile("/fonts/" + name, await unpacked(base64));
    }));
  }
  return written.get(group);
}

function fontsFor(args) {
  const texts = args.filter((arg) => typeof arg === "string");
  return Promise.all(FONT_GROUPS.filter(({ wanted }) => texts.some(wanted)).map(({ group }) => fontGroup(group)));
}

function call(fn, args) {
  const allocated = [];
  try {
    const result = module["_" + fn](...cArguments(args, allocated));
    if (!result) return { error: "Out of memory" };
    const text = module.UTF8ToString(result);
    module._tobrimeer_free(result);
    return JSON.parse(text);
  } finally {
    allocated.forEach((pointer) => module._free(pointer));
  }
}

self.onmessage = async ({ data }) => {
  if (data.fonts) {
    if (arrived.has(data.fonts.group)) arrived.get(data.fonts.group)(data.fonts.files);
    return;
  }
  if (data.start) {
    started = start(data.wasm);
    try {
      self.postMessage({ id: data.id, answer: { started: true, fonts: await started } });
    } catch (error) {
      self.postMessage({ id: data.id, answer: { error: String(error && error.message ? error.message : error) } });
    }
    return;
  }
  let answer;
  try {
    await started;
    await fontsFor(data.args);
    answer = call(data.fn, data.args);
  } catch (error) {
    answer = { error: String(error && error.message ? error.message : error), failed: true };
  }
  self.postMessage({ id: data.id, answer });
};
