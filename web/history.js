// Undo and redo of the legend's edits: each step is the legend as storage
// keeps it. Keystrokes in one control close together make one step, as a
// word typed is undone at once.
const MOST_STEPS = 200;
// The steps kept at most, in characters: a legend of 100,000 rows is megabytes.
const MOST_KEPT = 64 * 1024 * 1024;
const ONE_STEP_MS = 1000;

export class History {
  constructor() {
    this.clear();
  }

  // Starts afresh from a legend: nothing to undo or redo.
  clear(text = null) {
    this.past = [];
    this.future = [];
    this.current = text;
    this.last = { what: null, at: 0 };
  }

  // The legend as it is after an edit of `what` (a setting's key, a row ...).
  record(text, what) {
    if (text === this.current) return;
    const now = Date.now();
    const sameStep = what !== null && what === this.last.what && now - this.last.at < ONE_STEP_MS;
    if (!sameStep && this.current !== null) this.past.push(this.current);
    this.current = text;
    this.future = [];
    this.last = { what, at: now };
    this.trim();
  }

  trim() {
    let size = this.past.reduce((sum, text) => sum + text.length, 0);
    while (this.past.length > MOST_STEPS || (this.past.length && size > MOST_KEPT)) size -= this.past.shift().length;
  }

  canUndo() {
    return this.past.length > 0;
  }

  canRedo() {
    return this.future.length > 0;
  }

  // The legend one step back (or forth), or null.
  undo() {
    if (!this.past.length) return null;
    this.future.push(this.current);
    this.current = this.past.pop();
    this.last = { what: null, at: 0 };
    return this.current;
  }

  redo() {
    if (!this.future.length) return null;
    this.past.push(this.current);
    this.current = this.future.pop();
    this.last = { what: null, at: 0 };
    return this.current;
  }
}
