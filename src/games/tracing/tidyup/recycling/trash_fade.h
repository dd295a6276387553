#pragma once

#include "engine/scene/component.h"

namespace mibbo::games::tidyup {

/// A bit of rubbish on the floor. Brushed by the broom long enough, it fades away and counts as tidied.
class TrashFade final : public Component {
public:
    static void Describe(Fields<TrashFade>& fields);

    /// The broom touches it.
    void OpenState(float duration, Vec3 offset);
    /// The broom has left it; the time it was brushed still counts.
    void CloseState() { isClear = false; }
    void StartFade();

    bool isClear = false;
    float autoFadeDuration = 0.5f;
    float currentClearTime = 0;
    Vec3 placeFxOffset{0};
    /// The broom brushes it but does not push it.
    bool isStatic = false;

private:
    void OnUpdate() override;
    void OnDisable() override;
    Routine FadeAndDisable();

    RoutineHandle fadeAndDisableRoutine;
};

}  // namespace mibbo::games::tidyup
