#pragma once

#include "games/care/bath/tools/bath_tool.h"

namespace mibbo::games::bath {

/// Sprays while it is held, keeps to the top of the screen, and glides home when let go.
class BathGameShowerHead final : public BathTool {
public:
    static void Describe(Fields<BathGameShowerHead>& fields);

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;
    void ResetPos() override {}

private:
    void OnUpdate() override;
    void OnDisable() override;
    void SetWaterRunning(bool on);

    /// Holds the water's effects, and its collider, whose name has "joint" in it.
    Ref<SceneObject> waterParent;
    /// It is held no lower than this, in pixels from the top of the design screen.
    float lowestPixels = 750;
    /// How long it takes to glide home, about.
    float glideSeconds = 0.3f;
    Vec3 velocity{0};
    bool waterRunning = false;
};

}  // namespace mibbo::games::bath
