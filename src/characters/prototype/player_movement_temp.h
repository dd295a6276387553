#pragma once

#include "characters/movement/touch_walker.h"

namespace mibbo::characters {

/// The earlier base controller: it never stands aside, and a tap on the character toggles the emotion wheel.
class PlayerMovementTemp final : public TouchWalker {
private:
    void OnTap(const Touch& touch) override;
};

}  // namespace mibbo::characters
