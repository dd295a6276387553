#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace mibbo::rooms {

/// Has an entry point bounce when `TouchManager` brings it a tap, on itself or on anything below it, since
/// the entry points have no motion of their own.
class EntryHop final : public Component {
private:
    void OnStart() override;
    void Hop();

    Tween hop;
};

}  // namespace mibbo::rooms
