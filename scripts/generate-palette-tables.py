#!/usr/bin/env python3
"""Writes the palettes' colour tables (src/legend/palettes/*.inc) from their
published sources, so that no colour is typed by hand:

  scripts/generate-palette-tables.py COLORBREWER_SCHEMES_JS CM_PY CM_LISTED_PY D3_SRC

COLORBREWER_SCHEMES_JS  colorbrewer_schemes.js of github.com/axismaps/colorbrewer
                        (commit 7d135fc4e19eda73f2eb1bf55fcdf4a04fe4881f; Apache-2.0)
CM_PY                   matplotlib's lib/matplotlib/_cm.py (its ColorBrewer data,
                        used here only to check the largest class count of each scheme)
CM_LISTED_PY            matplotlib's lib/matplotlib/_cm_listed.py (viridis, magma,
                        inferno, plasma: 256 entries each, CC0; cividis
                        under matplotlib's licence)

D3_SRC                  the src/ folder of github.com/d3/d3-scale-chromatic (commit
                        2c52792197299346b7bdb94322bb4dff8f554fea; ISC), a copy of its own
                        of every ColorBrewer list and of viridis, magma, inferno and
                        plasma: every colour written is checked against it

A colour of matplotlib's, a fraction from 0 to 1, becomes round(v * 255), as
matplotlib's own to_hex does.
"""
import ast
import re
import sys
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "src/legend/palettes"

# ColorBrewer's own order of its schemes (colorbrewer.js, schemeNames):
# multi-hue sequential, single-hue sequential, diverging, qualitative.
ORDER = [
    ("kSequential", "BuGn BuPu GnBu OrRd PuBu PuBuGn PuRd RdPu YlGn YlGnBu YlOrBr YlOrRd"),
    ("kSequential", "Blues Greens Greys Oranges Purples Reds"),
    ("kDiverging", "BrBG PiYG PRGn PuOr RdBu RdGy RdYlBu RdYlGn Spectral"),
    ("kQualitative", "Accent Dark2 Paired Pastel1 Pastel2 Set1 Set2 Set3"),
]
JS_KIND = {"seq": "kSequential", "div": "kDiverging", "qual": "kQualitative"}
CONTINUOUS = ["viridis", "magma", "inferno", "plasma", "cividis"]
# d3-scale-chromatic runs PuOr from purple to orange; ColorBrewer (and
# matplotlib's copy) from orange to purple, which is the order kept here.
D3_REVERSED = {"PuOr"}


def brewer_schemes(js_text):
    schemes = {}
    for match in re.finditer(r"(\w+):\s*\{(.*?)'properties':\{'type': '(\w+)'", js_text, re.S):
        name, body, kind = match.groups()
        counts = {}
        for count, colours in re.findall(r"(\d+):\s*\[([^\]]*)\]", body):
            rgb = re.findall(r"rgb\((\d+),(\d+),(\d+)\)", colours)
            if len(rgb) != int(count):
                sys.exit(f"{name} {count}: {len(rgb)} colours")
            counts[int(count)] = ["#%02x%02x%02x" % tuple(int(c) for c in triple) for triple in rgb]
        if sorted(counts) != list(range(min(counts), max(counts) + 1)):
            sys.exit(f"{name}: class counts {sorted(counts)} are not a run")
        schemes[name] = (JS_KIND[kind], counts)
    return schemes


def fraction_hex(triple):
    return "#%02x%02x%02x" % tuple(int(round(v * 255)) for v in triple)


def python_lists(py_text, suffix="_data"):
    """Every top-level NAME_data = [...] or (...) literal of a matplotlib file."""
    tables = {}
    for node in ast.parse(py_text).body:
        if isinstance(node, ast.Assign) and len(node.targets) == 1 and isinstance(node.targets[0], ast.Name):
            name = node.targets[0].id
            if name.startswith("_") and name.endswith(suffix):
                try:
                    tables[name[1:-len(suffix)]] = ast.literal_eval(node.value)
                except ValueError:
                    pass
    return tables


def check_against_matplotlib(schemes, cm_tables):
    for name, (_, counts) in schemes.items():
        listed = cm_tables.get(name)
        if isinstance(listed, dict):
            listed = listed.get("listed")
        if listed is None:
            sys.exit(f"{name}: not in matplotlib's _cm.py")
        largest = counts[max(counts)]
        if [fraction_hex(t) for t in listed] != largest:
            sys.exit(f"{name}: ColorBrewer's {max(counts)} classes differ from matplotlib's")


def d3_hex_lists(path):
    """The colour strings of a d3-scale-chromatic module, each as "#rrggbb" texts."""
    strings = re.findall(r'"([0-9a-f]+)"', Path(path).read_text())
    return [["#" + s[k:k + 6] for k in range(0, len(s), 6)] for s in strings]


def check_against_d3(schemes, listed_tables, d3_src):
    folders = {"kSequential": ["sequential-multi", "sequential-single"], "kDiverging": ["diverging"],
               "kQualitative": ["categorical"]}
    for name, (kind, counts) in schemes.items():
        path = next(p for f in folders[kind] if (p := Path(d3_src, f, name + ".js")).exists())
        lists = d3_hex_lists(path)
        if kind == "kQualitative":
            # d3 keeps the largest count; ColorBrewer's fewer classes are its first colours.
            expected = {c: lists[0][:c] for c in counts}
        else:
            expected = {len(colours): colours[::-1] if name in D3_REVERSED else colours for colours in lists}
        if expected != counts:
            sys.exit(f"{name}: ColorBrewer's lists differ from d3-scale-chromatic's")
    for name in CONTINUOUS[:4]:
        ramp = d3_hex_lists(Path(d3_src, "sequential-multi", "viridis.js"))[CONTINUOUS.index(name)]
        if ramp != [fraction_hex(t) for t in listed_tables[name]]:
            sys.exit(f"{name}: matplotlib's table differs from d3-scale-chromatic's")


def identifier(name):
    return "k" + name[0].upper() + name[1:]


def brewer_inc(schemes):
    lines = [
        "// Generated by scripts/generate-palette-tables.py: do not edit.",
        "// Colours from www.ColorBrewer.org by Cynthia A. Brewer, Pennsylvania State",
        "// University (colorbrewer_schemes.js of github.com/axismaps/colorbrewer, commit",
        "// 7d135fc4e19eda73f2eb1bf55fcdf4a04fe4881f), Apache License 2.0. Each list holds one",
        "// class count's colours, from the fewest classes ColorBrewer defines upwards.",
        "",
    ]
    rows = []
    for kind, names in ORDER:
        for name in names.split():
            js_kind, counts = schemes.pop(name)
            if js_kind != kind:
                sys.exit(f"{name}: kind {js_kind}, not {kind}")
            lists = [" ".join(counts[c]) for c in sorted(counts)]
            lines.append(f"inline constexpr std::array<std::string_view, {len(lists)}> {identifier(name)} = {{")
            lines += [f'    "{colours}",' for colours in lists]
            lines.append("};")
            rows.append(f'    {{"{name}", PaletteKind::{kind}, {min(counts)}, {identifier(name)}}},')
    if schemes:
        sys.exit(f"schemes without a place in the order: {sorted(schemes)}")
    return lines, rows


def continuous_inc(listed_tables):
    lines = [
        "// Generated by scripts/generate-palette-tables.py: do not edit.",
        "// The 256 entries of viridis, magma, inferno and plasma (Nathaniel J. Smith, Stefan",
        "// van der Walt and, for viridis, Eric Firing; CC0 1.0) and cividis (Jamie R. Nuñez,",
        "// Christopher R. Anderton, Ryan S. Renslow; under matplotlib's licence) as matplotlib",
        "// publishes them in lib/matplotlib/_cm_listed.py; each fraction v becomes round(v * 255).",
        "",
    ]
    rows = []
    for name in CONTINUOUS:
        table = listed_tables[name]
        if len(table) != 256:
            sys.exit(f"{name}: {len(table)} entries")
        colours = [fraction_hex(t) for t in table]
        lines.append(f"inline constexpr std::array<std::string_view, 1> {identifier(name)} = {{")
        for start in range(0, 256, 8):
            tail = '"' if start + 8 == 256 else ' "'
            lines.append('    "' + " ".join(colours[start:start + 8]) + tail)
        lines[-1] += ","
        lines.append("};")
        rows.append(f'    {{"{name}", PaletteKind::kContinuous, 256, {identifier(name)}}},')
    return lines, rows


def main():
    js_path, cm_path, listed_path, d3_src = sys.argv[1:5]
    schemes = brewer_schemes(Path(js_path).read_text())
    listed_tables = python_lists(Path(listed_path).read_text())
    check_against_matplotlib(schemes, python_lists(Path(cm_path).read_text()))
    check_against_d3(schemes, listed_tables, d3_src)
    brewer_lines, brewer_rows = brewer_inc(schemes)
    listed_lines, listed_rows = continuous_inc(listed_tables)
    (OUT / "brewer_schemes.inc").write_text("\n".join(brewer_lines) + "\n")
    (OUT / "continuous_maps.inc").write_text("\n".join(listed_lines) + "\n")
    rows = ["// Generated by scripts/generate-palette-tables.py: do not edit.",
            "// The rows of the palette table, in ColorBrewer's order, then the continuous maps."]
    (OUT / "palette_rows.inc").write_text("\n".join(rows + brewer_rows + listed_rows) + "\n")


if __name__ == "__main__":
    main()
