#!/usr/bin/python3
"""Cuts a font file down to what measuring text reads from it.

The engine shapes with HarfBuzz (advances from hmtx, the shaping tables
GSUB, GPOS, GDEF, kern, morx) on a face FreeType opens; it never draws a
glyph. So every glyph's outline becomes empty (a CFF font becomes a
TrueType one with an empty glyf), hinting goes (it moves outlines, and
measuring is unhinted), and so do side bearings and the tables of vertical
text, colour, bitmaps and glyph names.
Advances, cmap, the shaping tables and the header fields FreeType checks
stay as they are: the cut font measures every text as the whole one.
The faces of all the inputs go into one collection, in their order, each
table kept once where faces hold the same (a family's weights share their
cmap and shaping tables, and where their advances agree, their hmtx).
  scripts/measuring-font.py OUTPUT.ttc INPUT...   (.ttf, .otf or .ttc)
"""
import logging
import sys

from fontTools.ttLib import TTCollection, TTFont, newTable
from fontTools.ttLib.tables import _g_l_y_f

# What neither HarfBuzz's advances and shaping nor FreeType's opening read.
DROPPED = ["fpgm", "prep", "cvt ", "gasp", "hdmx", "LTSH", "VDMX", "DSIG", "vhea", "vmtx", "VORG",
           "BASE", "JSTF", "MATH", "COLR", "CPAL", "SVG ", "CBDT", "CBLC", "EBDT", "EBLC", "EBSC",
           "sbix", "FFTM", "PCLT", "meta", "STAT"]


def empty_outlines(font):
    # CFF outlines become an empty TrueType glyf table: FreeType opens the
    # face as TrueType, HarfBuzz reads the same hmtx, and a glyph with no
    # outline costs nothing in glyf and two bytes of zeros in loca.
    if "CFF " in font:
        del font["CFF "]
        font.sfntVersion = "\0\1\0\0"
        font["glyf"] = newTable("glyf")
        font["glyf"].glyphOrder = font.getGlyphOrder()
        font["loca"] = newTable("loca")
        font["head"].glyphDataFormat = 0
        maxp = font["maxp"]
        maxp.tableVersion = 0x00010000
        for field in ("maxPoints", "maxContours", "maxCompositePoints", "maxCompositeContours",
                      "maxComponentElements", "maxComponentDepth"):
            setattr(maxp, field, 0)
        maxp.maxZones = 1
    # Set at once: the table's own setter looks each name up in a list.
    font["glyf"].glyphs = {name: _g_l_y_f.Glyph() for name in font.getGlyphOrder()}


def without_side_bearings(font):
    # Only the advances are read; a side bearing follows the outline, which
    # is gone, and differs between weights whose advances agree.
    metrics = font["hmtx"].metrics
    for name, (advance, _) in metrics.items():
        metrics[name] = (advance, 0)


def without_covered_cmaps(font):
    # HarfBuzz takes a font's characters from its full Unicode cmap
    # (3,10) where there is one, never from the BMP subtables beside it.
    cmap = font["cmap"]
    full = cmap.getcmap(3, 10)
    if full is None:
        return
    cmap.tables = [table for table in cmap.tables
                   if not (table.format == 4 and table.platformID in (0, 3)
                           and table.cmap.items() <= full.cmap.items())]


def strip(font):
    empty_outlines(font)
    without_side_bearings(font)
    without_covered_cmaps(font)
    for tag in DROPPED:
        if tag in font:
            del font[tag]
    if "post" in font:
        font["post"].formatType = 3.0  # no glyph names
    if font["maxp"].tableVersion == 0x00010000:
        maxp = font["maxp"]  # no instructions left to run
        maxp.maxTwilightPoints = maxp.maxStorage = maxp.maxFunctionDefs = 0
        maxp.maxInstructionDefs = maxp.maxStackElements = maxp.maxSizeOfInstructions = 0
    return font


def faces(source):
    # The header's and hhea's extremes stay the whole font's.
    options = dict(recalcBBoxes=False, recalcTimestamp=False)
    if source.endswith(".ttc"):
        return TTCollection(source, **options).fonts
    return [TTFont(source, **options)]


def main(target, *sources):
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # old fonts' timestamps are no concern here
    collection = TTCollection()
    collection.fonts = [strip(face) for source in sources for face in faces(source)]
    collection.save(target, shareTables=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
