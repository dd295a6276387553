#pragma once

#include "engine/ui/image.h"

namespace mibbo::services::ExtensionMethods {

/// Keeps the image's red, green and blue.
inline void alpha(Image& image, float value) {
    image.color.a = value;
}

}  // namespace mibbo::services::ExtensionMethods
