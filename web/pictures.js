// The legend as a PNG and as a PDF, both from the SVG the page shows: the
// PNG drawn by the browser's canvas at the chosen resolution, the PDF
// written by jsPDF with svg2pdf.js (pdf-writer.js, read only when a PDF is
// first asked for), its texts as texts and its page the legend's own size.
import { $ } from "./state.js";

// The resolutions a PNG may have, as the command line takes them.
export const LEAST_DPI = 36;
export const MOST_DPI = 2400;
// A canvas larger than this is refused by some browser (Firefox: 32767
// pixels a side; Chromium: 268 million pixels in all, less on a phone).
const MOST_SIDE = 16384;
const MOST_PIXELS = 120e6;
const POINTS_PER_INCH = 72;
const UNIT_POINTS = { pt: 1, px: 0.75, in: 72, cm: 72 / 2.54, mm: 72 / 25.4, pc: 12 };

// A length of the root element in points: "160pt", "213.3px", "160" (user units, taken as pixels).
function points(text) {
  const match = /^\s*([0-9.]+)\s*(pt|px|in|cm|mm|pc)?\s*$/.exec(text || "");
  return match ? Number(match[1]) * UNIT_POINTS[match[2] || "px"] : NaN;
}

// The drawing's size in points; null where it has none that reads.
export function sizeInPoints(svg) {
  const root = new DOMParser().parseFromString(svg, "image/svg+xml").documentElement;
  if (!root || root.localName !== "svg") return null;
  const width = points(root.getAttribute("width")), height = points(root.getAttribute("height"));
  return width > 0 && height > 0 ? { width, height } : null;
}

// The picture's size in pixels at a resolution, and whether a browser draws it.
export function pixelSize(size, dpi) {
  const width = Math.max(1, Math.round((size.width * dpi) / POINTS_PER_INCH));
  const height = Math.max(1, Math.round((size.height * dpi) / POINTS_PER_INCH));
  return { width, height, drawn: width <= MOST_SIDE && height <= MOST_SIDE && width * height <= MOST_PIXELS };
}

// ---- PNG

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// The PNG's pHYs chunk: its pixels per metre, so that a word processor
// places it at the legend's size.
function physChunk(dpi) {
  const perMetre = Math.round(dpi / 0.0254);
  const chunk = new Uint8Array(21);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, 9);
  chunk.set([0x70, 0x48, 0x59, 0x73], 4);  // "pHYs"
  view.setUint32(8, perMetre);
  view.setUint32(12, perMetre);
  chunk[16] = 1;  // the unit is the metre
  view.setUint32(17, crc32(chunk.subarray(4, 17)));
  return chunk;
}

// The canvas's PNG with the resolution written after its header chunk
// (the signature's 8 bytes, then IHDR's 25).
function withResolution(png, dpi) {
  const headerEnd = 8 + 25;
  const out = new Uint8Array(png.length + 21);
  out.set(png.subarray(0, headerEnd), 0);
  out.set(physChunk(dpi), headerEnd);
  out.set(png.subarray(headerEnd), headerEnd + 21);
  return out;
}

// The SVG drawn at the resolution: a PNG's bytes. `drawn` is the SVG as the
// browser draws it (font sizes with their unit).
export async function pngBlob(drawn, size, dpi) {
  const { width, height } = pixelSize(size, dpi);
  const url = URL.createObjectURL(new Blob([drawn], { type: "image/svg+xml" }));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    canvas.getContext("2d").drawImage(image, 0, 0, width, height);
    const png = await new Promise((done, failed) =>
      canvas.toBlob((blob) => (blob ? done(blob) : failed(new Error("the canvas gave no picture"))), "image/png"));
    return new Blob([withResolution(new Uint8Array(await png.arrayBuffer()), dpi)], { type: "image/png" });
  } finally {
    URL.revokeObjectURL(url);
  }
}

// ---- PDF

let writer = null;

// jsPDF and svg2pdf.js, read once: inside the page when it is one file,
// else beside it.
async function pdfWriter() {
  if (!writer) {
    const element = $("pdf-writer");
    const code = element.textContent.trim() || (await (await fetch(element.dataset.src)).text());
    // Their UMD builds set window.jspdf and window.svg2pdf.
    (0, eval)(code);
    writer = { jsPDF: window.jspdf.jsPDF };
  }
  return writer;
}

// The families the PDF carries itself (its standard fonts), for the
// families of the same widths: the legend's texts keep their places.
const PDF_FAMILIES = [
  { pdf: "helvetica", families: /^(arial|helvetica|liberation sans|arimo|sans-serif)$/i },
  { pdf: "times", families: /^(times|times new roman|liberation serif|tinos|serif)$/i },
  { pdf: "courier", families: /^(courier|courier new|liberation mono|cousine|monospace)$/i },
];

function pdfFamily(family) {
  const name = family.trim().replace(/^["']|["']$/g, "");
  const found = PDF_FAMILIES.find(({ families }) => families.test(name));
  return { pdf: found ? found.pdf : "helvetica", exact: Boolean(found) };
}

// The SVG as a PDF of one page of the legend's size (1 pt = 1 pt), its
// texts as texts; and the families set in another of the same kind.
export async function pdfBlob(svg, size) {
  const { jsPDF } = await pdfWriter();
  const parsed = new DOMParser().parseFromString(svg, "image/svg+xml");
  const root = document.importNode(parsed.documentElement, true);
  const replaced = new Set();
  for (const text of root.querySelectorAll("text, tspan")) {
    const family = text.style.fontFamily || text.getAttribute("font-family");
    if (!family) continue;
    const { pdf, exact } = pdfFamily(family.split(",")[0]);
    if (!exact) replaced.add(family.split(",")[0].trim().replace(/^["']|["']$/g, ""));
    text.style.fontFamily = pdf;
  }
  // svg2pdf reads the drawing's styles as the page computes them: it is
  // put out of sight while it is written.
  const holder = document.createElement("div");
  holder.style.cssText = "position:fixed;left:-10000px;top:0;visibility:hidden";
  holder.append(root);
  document.body.append(holder);
  try {
    const pdf = new jsPDF({ unit: "pt", format: [size.width, size.height],
      orientation: size.width > size.height ? "landscape" : "portrait", compress: true });
    await pdf.svg(root, { x: 0, y: 0, width: size.width, height: size.height });
    return { blob: pdf.output("blob"), replaced: [...replaced] };
  } finally {
    holder.remove();
  }
}
