/*
 * Declares a drying tool driven from two sides: touches move it, and trigger callbacks do the
 * drying and play Mibbo's animations through the animator set in data.
 */
#pragma once

#include "games/care/bath/tools/drying_tool.h"

namespace mibbo::games::bath {

/// Dries Mibbo while it touches him, which tickles.
class BathGameTowel final : public DryingTool {
public:
    static void Describe(Fields<BathGameTowel>& fields);

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<Animator> mibboAnim;
};

}  // namespace mibbo::games::bath
