// A legend of classes: the title block and the key's rows alone, for a map
// whose symbols are classified without a diagram.
#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"

namespace legend {

Real ClassesHeight(const Build& b)
{
    const Real M = b.p.Marge, K = b.p.KopHoogte;
    return KeyBlock(b).Below(2 * M + K, b);
}

void ClassesBody(Build& b)
{
    KeyBlock(b).Append(b, Real(b.p.Marge) + b.p.KopHoogte, b.p.VakGrootte);
}

}  // namespace legend
