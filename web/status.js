// The line in the page's header: what the page did, or what failed.
import { $ } from "./state.js";

export function say(text) {
  $("status").textContent = text;
  $("status").classList.remove("error");
}

// A failure is shown as one, and read out at once.
export function sayError(text) {
  $("status").textContent = text;
  $("status").classList.add("error");
}
