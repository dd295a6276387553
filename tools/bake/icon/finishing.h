#pragma once

#include "engine/render/bitmap.h"

namespace mibbo::bake {

/// The shape alone, in one colour.
Bitmap Silhouette(Bitmap bitmap, const Color& color);

/// With a rim all round, as a sticker has.
Bitmap Outlined(const Bitmap& bitmap, float pixels, const Color& color);

}  // namespace mibbo::bake
