#pragma once

// The silent hints of the cooking game: a hand that shows what to do in a step once the child has waited,
// at most once a game, and the pulse on the Next button once cutting has gone on for a while.

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "games/cooking/cooking_names.h"

namespace mibbo::games::cooking {

struct GuideObj {
    static void Describe(Fields<GuideObj>& fields);

    Ref<SceneObject> obj;
    Ref<Animator> animator;
    std::string animationName;
};

struct GuideStepData {
    static void Describe(Fields<GuideStepData>& fields);

    CookingStep step = CookingStep::SelectIngredient;
    float idleDelay = 3;
    GuideObj obj_iphone_data;
    GuideObj obj_ipad_data;
    /// On a tablet's screen, `obj_ipad_data` shows instead.
    bool isPlatformSpecific = false;
    /// Shown once, or closed: never again.
    bool hasShown = false;
};

class CookingGuideCtrl final : public Component {
public:
    static void Describe(Fields<CookingGuideCtrl>& fields);

    /// Arms the step's hand, which shows after its delay.
    void OpenGuide(CookingStep step);
    /// Ends the step's hand for good, and hides whichever hand shows.
    void CloseGuide(CookingStep step);
    /// The child acted in that step.
    void CheckGuide(CookingStep step);
    void DeactivateStepGuide(CookingStep step);
    const GuideObj* GetGuideObjForPlatform(const GuideStepData& data) const;
    bool IsShowing(CookingStep step) const;

    std::vector<GuideStepData> guideSteps;

private:
    void OnStart() override;
    void OnUpdate() override;
    GuideStepData* Find(CookingStep step);
    void DeactivateGuideObj();

    GuideStepData* _currentGuideData = nullptr;
    const GuideObj* _currentGuideObjData = nullptr;
    Ref<SceneObject> guideObj;
    float idleDelay = 3;
    bool isOpenGuide = false;
    float idleTimer = 0;
    bool isChecking = false;
};

/// Pulses the image on the Next button of cutting.
class BtnGuide final : public Component {
public:
    static void Describe(Fields<BtnGuide>& fields);

    void OnShowNextStepBtnGuide();
    void Hide();

    Ref<Image> guideImg;
    float pulseSeconds = 0.5f;

private:
    void OnStart() override;
};

}  // namespace mibbo::games::cooking
