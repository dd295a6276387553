#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "games/tracing/letters/tracing_point.h"

namespace mibbo {
class SpriteRenderer;
}

namespace mibbo::games::letters {

class LetterManager;

/// Shows each stroke's guide dots one after another, ending in its twinkling star, once the letter's opening
/// has played, and then brings the cursor marker to the stroke's first dot.
class LetterUIManager final : public Component {
public:
    static void Describe(Fields<LetterUIManager>& fields);

    void StartGuidePoints(int index);
    /// After a failed stroke: its dots show again from the first.
    void RestartGuidePoints(int index);
    void HideLastHideGuidePoints(int index);
    void DisableCursor();
    /// The sprite of a star, which sits two levels below it.
    SpriteRenderer* GetPointSprite(const SceneObject& point) const;
    bool IsValidGuidePointIndex(int index) const;
    bool GetStartAnimationIsDone() const { return wait_for_start_anim_end; }
    void SetStartAnimation(bool done) { wait_for_start_anim_end = done; }

    Ref<SceneObject> item;
    Ref<Animator> letterAnimator;
    std::vector<GuidePointList> guidePointList;
    bool wait_for_start_anim_end = false;
    int spriteOrder = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine StartPresentGuideLine(int index);
    Routine ShowStarAnimation(Ref<SceneObject> star);

    Ref<LetterManager> letterManager;
    /// Each stroke's presentation, so that a restart replaces a running one.
    RoutineHandle presenting;
    /// The star of the stroke shown; one at a time, so that a stroke begun again does not make it hop twice.
    RoutineHandle twinkling;
};

}  // namespace mibbo::games::letters
