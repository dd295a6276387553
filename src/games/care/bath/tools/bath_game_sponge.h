#pragma once

#include "games/care/bath/tools/bath_tool.h"

namespace mibbo::games::bath {

/// Squelches while it is on Mibbo. The foam knows it by the "sponge" in its name.
class BathGameSponge final : public BathTool {
public:
    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace mibbo::games::bath
