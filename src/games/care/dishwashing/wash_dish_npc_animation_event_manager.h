#pragma once

#include "engine/scene/component.h"

namespace mibbo::games::dishwashing {

/// On each visitor: the moments of its arrival clip that move the game on.
class WashDishNPCAnimationEventManager final : public Component {
public:
    static void Describe(Fields<WashDishNPCAnimationEventManager>& fields);

    /// The dish is over the sink.
    void ReadyToStartGame();
    /// It lands in the sink.
    void DoDishIn();
    /// The visitor has stepped aside, and the washing may begin.
    void EndOfDishOut();
};

}  // namespace mibbo::games::dishwashing
