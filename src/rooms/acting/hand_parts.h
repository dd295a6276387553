#pragma once

#include "engine/scene/scene_object.h"

namespace mibbo::rooms {

/// The component of Mibbo's that puts things in his paws.
class IHandParts {
public:
    virtual ~IHandParts() = default;
    virtual void ActivateHandParts(bool active) = 0;
};

/// For a motion in which he needs his paws.
inline void ShowHandParts(const SceneObject& player, bool shown) {
    for (const Ref<IHandParts>& costume : player.GetAllInChildren<IHandParts>(Inactive::Include))
        costume->ActivateHandParts(shown);
}

}  // namespace mibbo::rooms
