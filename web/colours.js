// Colours as the page's controls show them: a picker's value for a colour
// text, and a palette's swatch.

// A colour the picker can show: #rrggbb for any colour the browser reads.
export function pickerColour(text) {
  const probe = document.createElement("canvas").getContext("2d");
  probe.fillStyle = "#000000";
  probe.fillStyle = text;
  return /^#[0-9a-f]{6}$/i.test(probe.fillStyle) ? probe.fillStyle : "#000000";
}

// A palette's colours side by side, each as wide as the others, as the
// window draws its swatches.
export function swatchBackground(colours) {
  const at = (i) => ((i * 100) / colours.length).toFixed(2) + "%";
  return `linear-gradient(to right, ${colours.map((colour, i) => `${colour} ${at(i)} ${at(i + 1)}`).join(", ")})`;
}
