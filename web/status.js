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

// An error of an earlier step (a file that did not open) leaves the header
// once the user goes on editing; a setting that still fails says so again.
export function clearError() {
  if (!$("status").classList.contains("error")) return;
  $("status").textContent = "";
  $("status").classList.remove("error");
}
