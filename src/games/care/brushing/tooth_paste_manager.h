#pragma once

// The toothpaste tube and the strip that it squeezes onto the brush. Each game draws one of its pastes, a
// colour and a taste; the strip grows in steps while the child presses.

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/render/material.h"

namespace mibbo::games::brushing {

enum class ToothPasteTaste { STRAWBERRY, MINT, CHOCO, RAINBOW };
MIBBO_ENUM(ToothPasteTaste, STRAWBERRY, MINT, CHOCO, RAINBOW);

class ToothPasteManager final : public Component {
public:
    static void Describe(Fields<ToothPasteManager>& fields);

    /// Starts the drawn tube's act over; "DoTapBrush" also grows the strip.
    void TriggerZuvAnimation(std::string_view trigger);
    /// The strip keeps the size that it has reached.
    void StopToothPasteScaleUp();
    void IsShowToothPaste(bool show);
    /// Silences the drawn paste's taste line, should it be speaking.
    void StopToothPasteTasteSound();
    ToothPasteTaste GetToothPasteTaste() const;
    bool IsRainbow() const { return toothPasteMatIndex == 3; }
    int MatIndex() const { return toothPasteMatIndex; }
    bool IsGrowing() const { return growth.IsRunning(); }

    void Check() const override;

    Ref<SceneObject> toothPaste;
    Ref<SceneObject> toothPasteFace;
    Ref<SceneObject> toothPasteBody;
    std::vector<Ref<Animator>> toothPasteAnimator;
    std::vector<Material> toothPasteMaterials;
    float scaleUpDuration = 0.3f;
    /// Its uniform scale at each step; the first is where it starts.
    std::vector<float> toothPasteSize{0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f};

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ScaleUp();

    int toothPasteMatIndex = 0;
    RoutineHandle growth;
};

}  // namespace mibbo::games::brushing
