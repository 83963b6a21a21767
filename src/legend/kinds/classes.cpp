// A legend of classes: the title block and the key's rows alone, for a map
// whose symbols are classified without a diagram.
#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"

namespace legend {

namespace {

// No body: the key stands a margin below the title block.
KeyUnderBody KeyAlone()
{
    return {1, 0};
}

}  // namespace

Real ClassesHeight(const Build& b)
{
    return KeyAlone().LegendHeight(KeyBlock(b), b);
}

void ClassesBody(Build& b)
{
    KeyBlock(b).Append(b, KeyAlone().GroupY(b.p), b.p.VakGrootte);
}

}  // namespace legend
