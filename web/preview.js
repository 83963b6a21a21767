// The legend drawn in the page, following every keystroke.
//
// The engine writes one element per line, and a keystroke changes few of
// them: a label, the title, the frame's width. Drawn as a picture, the
// browser would read and lay out the whole drawing again (a tenth of a
// second for a thousand categories); drawn in the page, only the elements on
// the changed lines are written again and laid out.
//
// Drawn in the page is only what a legend is made of: shapes, groups and
// texts, no attribute that runs code (on...) or links to anything (href), no
// value that calls more than a colour or a transform (url(), image-set(), a
// CSS escape could load something). Anything else, as code pasted by hand
// may be, is drawn as a picture, which runs nothing and asks for nothing. The
// code is read by the XML parser, as the SVG file's readers read it.


export const LegendPreview = (() => {
  const DRAWN_ELEMENTS = new Set(["svg", "g", "rect", "circle", "ellipse", "line", "polyline", "polygon", "path", "text",
    "tspan", "title", "desc"]);
  // More changed lines than this are drawn afresh: patching them one by one
  // would cost more than reading the whole drawing.
  const MOST_PATCHED_LINES = 64;

  const SVG_NAMESPACE = "http://www.w3.org/2000/svg";
  const CALLED_IN_VALUES = new Set(["rgb", "rgba", "hsl", "hsla", "translate", "scale", "rotate", "matrix", "skewx",
    "skewy"]);

  // A value calls only colours and transforms. A CSS escape cannot hide a
  // call: its parenthesis stays as it is, and so does the end of its name
  // (u\72l( is read here as a call of "72l").
  function isSafeValue(value) {
    for (const [, name] of value.matchAll(/([\w-]*)\s*\(/g)) {
      if (!CALLED_IN_VALUES.has(name.toLowerCase())) return false;
    }
    return true;
  }

  const isSafeAttribute = (attribute) => !/^on|href|:/i.test(attribute.name) && isSafeValue(attribute.value);

  // Whether an element and everything in it is drawn in the page.
  function isDrawnHere(element) {
    for (const node of [element, ...element.querySelectorAll("*")]) {
      if (node.namespaceURI !== SVG_NAMESPACE || !DRAWN_ELEMENTS.has(node.localName)) return false;
      if (![...node.attributes].every(isSafeAttribute)) return false;
    }
    return true;
  }

  // The document the XML parser makes of a text, inert: nothing runs,
  // nothing loads; null where the text is not well formed.
  function parsed(markup) {
    const parsedDocument = new DOMParser().parseFromString(markup, "image/svg+xml");
    return parsedDocument.getElementsByTagName("parsererror").length ? null : parsedDocument;
  }

  // The drawing of a parsed document, where it is one drawn in the page.
  function drawingOf(parsedDocument) {
    const root = parsedDocument && parsedDocument.documentElement;
    return root && root.localName === "svg" && isDrawnHere(root) ? root : null;
  }

  // What one line of the engine's code makes: a comment, an element
  // (whole, or opened here and closed on a later line), nothing (a closing
  // tag, a blank line), or something a line cannot be read as alone.
  const OPENING_TAG = /^<([a-zA-Z][\w-]*)(?:\s+[\w:.-]+\s*=\s*(?:"[^"]*"|'[^']*'))*\s*(\/?)>/;
  function lineShape(line) {
    const text = line.trim();
    if (!text || /^<\/[\w-]+\s*>$/.test(text)) return { kind: "none" };
    if (/^<!--(?:(?!--)[\s\S])*-->$/.test(text)) return { kind: "comment" };
    const tag = OPENING_TAG.exec(text);
    if (!tag) return { kind: "unread" };
    const [opening, name, closed] = tag;
    const rest = text.slice(opening.length);
    if (closed) return rest ? { kind: "unread" } : { kind: "element", name };
    if (!rest) return { kind: "opening", name };
    const closing = `</${name}>`;
    const content = rest.endsWith(closing) ? rest.slice(0, -closing.length) : null;
    return content === null || content.includes("<") ? { kind: "unread" } : { kind: "element", name };
  }

  // The comments and elements of a drawing in the order their lines start.
  function nodesInOrder(fragment) {
    const walker = document.createTreeWalker(fragment, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_COMMENT);
    const nodes = [];
    while (walker.nextNode()) nodes.push(walker.currentNode);
    return nodes;
  }

  // Each line's node, where every line makes at most one; null otherwise.
  function nodesOfLines(lines, fragment) {
    const nodes = nodesInOrder(fragment);
    const byLine = [];
    let next = 0;
    for (const line of lines) {
      const shape = lineShape(line);
      if (shape.kind === "unread") return null;
      if (shape.kind === "none") {
        byLine.push(null);
        continue;
      }
      const node = nodes[next++];
      const fits = shape.kind === "comment" ? node && node.nodeType === Node.COMMENT_NODE
        : node && node.nodeType === Node.ELEMENT_NODE && node.localName === shape.name;
      if (!fits) return null;
      byLine.push(node);
    }
    return next === nodes.length ? byLine : null;
  }

  // The element one changed line makes, read alone; null where it is not one
  // this drawing may hold.
  function elementOfLine(line, shape) {
    const text = line.trim();
    const markup = shape.kind === "opening" ? `${text}</${shape.name}>` : text;
    const parsedDocument = parsed(shape.name === "svg" ? markup : `<svg xmlns="${SVG_NAMESPACE}">${markup}</svg>`);
    const root = parsedDocument && parsedDocument.documentElement;
    const element = shape.name === "svg" ? root : root && root.firstElementChild;
    if (!element || element.localName !== shape.name || !isDrawnHere(element)) return null;
    return element;
  }

  // The node takes the changed line's attributes, and its content where the
  // line holds the whole element.
  function patch(node, element, shape) {
    for (const attribute of [...node.attributes]) {
      if (!element.hasAttribute(attribute.name)) node.removeAttribute(attribute.name);
    }
    for (const attribute of element.attributes) {
      if (node.getAttribute(attribute.name) !== attribute.value) node.setAttribute(attribute.name, attribute.value);
    }
    if (shape.kind === "element") node.replaceChildren(...element.childNodes);
  }

  class Preview {
    // frame: where the drawing goes; picture: the <img> for code not drawn here.
    constructor(frame, picture) {
      this.picture = picture;
      this.host = document.createElement("div");
      this.host.id = "preview-drawing";
      this.host.setAttribute("role", "img");
      this.host.hidden = true;
      frame.prepend(this.host);
      this.root = this.host.attachShadow({ mode: "open" });
      // The drawing as a block, as the picture is: no line gap under it.
      this.style = document.createElement("style");
      this.style.textContent = "svg { display: block; }";
      this.lines = null;
      this.nodes = null;
      this.pictureUrl = "";
      // How the last code was drawn: "patched", "drawn" or "picture" (for the tests).
      this.how = "";
    }

    set label(text) {
      this.host.setAttribute("aria-label", text);
      this.picture.alt = text;
    }

    hide() {
      this.host.hidden = true;
      this.picture.hidden = true;
      this.picture.removeAttribute("src");
      this.lines = this.nodes = null;
    }

    draw(code) {
      const lines = code.split(/\r\n|\n|\r/);
      if (this.patched(lines)) this.how = "patched";
      else if (this.drawnAfresh(code, lines)) this.how = "drawn";
      else {
        this.showPicture(code);
        this.how = "picture";
      }
    }

    // Only the changed lines written again; false where that cannot be.
    patched(lines) {
      if (!this.nodes || this.host.hidden || lines.length !== this.lines.length) return false;
      const changes = [];
      for (let i = 0; i < lines.length; ++i) {
        if (lines[i] === this.lines[i]) continue;
        if (changes.length === MOST_PATCHED_LINES) return false;
        const shape = lineShape(lines[i]), before = lineShape(this.lines[i]);
        // A closing tag or a blank line that changed may close another
        // element than before: the drawing is read afresh.
        if (shape.kind !== before.kind || shape.name !== before.name || shape.kind === "unread" || shape.kind === "none") {
          return false;
        }
        const element = shape.kind === "comment" ? null : elementOfLine(lines[i], shape);
        if (shape.kind !== "comment" && !element) return false;
        changes.push({ node: this.nodes[i], line: lines[i], shape, element });
      }
      // Every change is known to apply before the first is made.
      for (const { node, line, shape, element } of changes) {
        if (shape.kind === "comment") node.data = line.trim().slice(4, -3);
        else if (element) patch(node, element, shape);
      }
      this.lines = lines;
      return true;
    }

    drawnAfresh(code, lines) {
      const parsedDocument = parsed(code);
      if (!drawingOf(parsedDocument)) return false;
      this.nodes = nodesOfLines(lines, parsedDocument);
      this.lines = this.nodes ? lines : null;
      // The nodes themselves move into the page (not copies): each line's node stays its own.
      const shown = [...parsedDocument.childNodes].filter((node) => node.nodeType === Node.ELEMENT_NODE ||
        node.nodeType === Node.COMMENT_NODE);
      this.root.replaceChildren(this.style, ...shown);
      this.showHost();
      return true;
    }

    showHost() {
      this.host.hidden = false;
      this.picture.hidden = true;
      if (this.pictureUrl) URL.revokeObjectURL(this.pictureUrl);
      this.pictureUrl = "";
      this.picture.removeAttribute("src");
    }

    showPicture(code) {
      this.host.hidden = true;
      this.picture.hidden = false;
      this.lines = this.nodes = null;
      if (this.pictureUrl) URL.revokeObjectURL(this.pictureUrl);
      this.pictureUrl = URL.createObjectURL(new Blob([code], { type: "image/svg+xml" }));
      this.picture.src = this.pictureUrl;
    }

    // The drawing in the page, in a form two drawings compare in: each
    // element with its attributes in order and its text (for the tests).
    canonical() {
      const svg = this.root.querySelector("svg");
      return svg ? canonicalForm(svg) : "";
    }

    // Whether the code is one well-formed XML document.
    static isWellFormed(code) {
      return parsed(code) !== null;
    }

    // The same form of a code drawn afresh.
    static canonicalOf(code) {
      const svg = drawingOf(parsed(code));
      return svg ? canonicalForm(svg) : "";
    }
  }

  function canonicalForm(element) {
    const attributes = [...element.attributes].map((a) => `${a.name}=${a.value}`).sort().join(" ");
    const content = [...element.childNodes].map((node) => (node.nodeType === Node.ELEMENT_NODE ? canonicalForm(node)
      : node.nodeType === Node.TEXT_NODE ? node.data.trim() : "")).filter(Boolean).join("|");
    return `<${element.localName} ${attributes}>${content}</>`;
  }

  return Preview;
})();
