#pragma once

#include "engine/scene/component.h"

namespace mibbo::shell {

/// A game tells colliders and meshes apart by a fragment of their object's name.
inline bool NameContains(const Component& component, std::string_view fragment) {
    return component.Object().Name().find(fragment) != std::string::npos;
}

}  // namespace mibbo::shell
