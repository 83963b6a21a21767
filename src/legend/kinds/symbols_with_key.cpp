// Size and colour in one legend: a kind's size symbols, in their own group
// as they are drawn alone, and the key of classes beside them, or under them
// where the width has no room for both side by side. Each block gives its
// own size from the numbers it places with; the legend's height is what
// the two need where they stand.
#include <algorithm>

#include "legend/drawing/build.h"
#include "legend/drawing/key_block.h"
#include "legend/reading/typed_legend.h"

namespace legend {
namespace {

// Between the size symbols and the key beside them, in label sizes: wider
// than the gap between a key's columns, so that the two read as two parts.
constexpr double kBesideGap = 2;

struct KeyPlace {
    PlanPoint group;  // the key's group
    Real bottom;      // the lowest the symbols or the key reach
};

// The key stands beside the symbols, its top level with theirs, when the
// legend's width holds both side by side and a margin on either side (a
// fitted legend, or one whose width does not read, takes them side by side);
// otherwise under them, a margin below.
KeyPlace PlaceTheKey(const Build& b, const KeyBlock& key)
{
    const LegendParameters& p = b.p;
    const SymbolsBlock symbols = b.kind.symbolsBlock(b);
    const Real top = Real(p.KopHoogte) + p.Marge;
    const Real boxWidth = b.kind.keyBoxWidth(b.legend, p);
    const Real besideX = (Real(p.Marge) + symbols.width) + Real(p.LabelGrootte) * kBesideGap;
    const Real besideRight = (besideX + key.Width(b, boxWidth)) + p.Marge;
    const Real* width = b.legend.width.If();
    const bool beside = b.legend.fit || !width || besideRight.value() <= width->value();
    const Real symbolsBottom = top + symbols.height;
    const PlanPoint group = beside ? PlanPoint{besideX, BodyTop(b)} : PlanPoint{p.Marge, symbolsBottom + p.Marge};
    const Real keyBottom = group.y + key.Height(b);
    return {group, std::max(symbolsBottom.value(), keyBottom.value())};
}

}  // namespace

LegendKind LegendKind::WithKey(bool beside) const
{
    LegendKind drawn = *this;
    if (!beside || !symbolsBlock)
        return drawn;
    drawn.keyed = true;
    drawn.height = SymbolsWithKeyHeight;
    drawn.planBody = SymbolsWithKeyBody;
    return drawn;
}

std::optional<LegendKind> KindOf(const TypedLegend& legend)
{
    const LegendKind* kind = KindOf(legend.kind);
    return kind ? std::optional(kind->WithKey(legend.key.besideSizes)) : std::nullopt;
}

// Two margins below the lowest block, as below size symbols alone.
Real SymbolsWithKeyHeight(const Build& b)
{
    return PlaceTheKey(b, KeyBlock(b)).bottom + 2 * Real(b.p.Marge);
}

void SymbolsWithKeyBody(Build& b)
{
    // The symbols' own body, as the table's row draws them alone.
    KindOf(b.legend.kind)->planBody(b);
    const KeyBlock key(b);
    key.Append(b, PlaceTheKey(b, key).group, b.kind.keyBoxWidth(b.legend, b.p));
}

}  // namespace legend
