/*
 * Registers the two masks and names the fields of graphics and `Mask`; `Graphic` is abstract, so
 * it is not registered itself.
 */
#include "engine/ui/graphic.h"

namespace mibbo {

MIBBO_REGISTER(RectMask);
MIBBO_REGISTER(Mask);

void Graphic::Describe(Fields<Graphic>& fields) {
    fields("color", &Graphic::color);
    fields("takesTouches", &Graphic::takesTouches);
    fields("maskable", &Graphic::maskable);
    fields("outsideMask", &Graphic::outsideMask);
}

void Mask::Describe(Fields<Mask>& fields) {
    fields("showsImage", &Mask::showsImage);
}

}  // namespace mibbo
