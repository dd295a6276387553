#pragma once

#include "engine/assets/assets.h"

namespace mibbo::framework {

/// For loaders that try one path after another: what is not there comes back empty, and is no fault.
template <class T>
Asset<T> LoadIfPresent(std::string_view path) {
    return Assets::Exists<T>(path) ? Assets::Load<T>(path) : nullptr;
}

}  // namespace mibbo::framework
