/*
 * Waits until the child has been idle in a step, then shows that step's hand, and pulses an image
 * on a button when the bus asks for it. OpenGuide only arms a step; OnUpdate counts the delay,
 * shows the hand and marks the step as shown. CheckGuide ends the armed step when the child acts.
 * The current step is held as a pointer into guideSteps, so that list must not grow or shrink once
 * a step has been opened.
 */
#include "games/cooking/cooking_guide_ctrl.h"

#include "engine/animation/tweens.h"
#include "framework/messages/msg.h"
#include "games/cooking/camera_move_mgr.h"

namespace mibbo::games::cooking {

MIBBO_REGISTER(CookingGuideCtrl);
MIBBO_REGISTER(BtnGuide);

void GuideObj::Describe(Fields<GuideObj>& fields) {
    fields("obj", &GuideObj::obj);
    fields("animator", &GuideObj::animator);
    fields("animationName", &GuideObj::animationName);
}

// hasShown is left out, as it is state of the running game and starts false.
void GuideStepData::Describe(Fields<GuideStepData>& fields) {
    fields("step", &GuideStepData::step);
    fields("idleDelay", &GuideStepData::idleDelay);
    fields("obj_iphone_data", &GuideStepData::obj_iphone_data);
    fields("obj_ipad_data", &GuideStepData::obj_ipad_data);
    fields("isPlatformSpecific", &GuideStepData::isPlatformSpecific);
}

void CookingGuideCtrl::Describe(Fields<CookingGuideCtrl>& fields) {
    fields("guideSteps", &CookingGuideCtrl::guideSteps);
}

void CookingGuideCtrl::OnStart() {
    for (const GuideStepData& data : guideSteps) {
        // Both versions start hidden, because OnUpdate takes an active hand as already shown and
        // would neither count nor play it.
        for (const GuideObj* version : {&data.obj_iphone_data, &data.obj_ipad_data}) {
            if (version->obj) version->obj->SetActive(false);
        }
    }
}

GuideStepData* CookingGuideCtrl::Find(CookingStep step) {
    const auto found = std::ranges::find(guideSteps, step, &GuideStepData::step);
    return found != guideSteps.end() ? &*found : nullptr;
}

const GuideObj* CookingGuideCtrl::GetGuideObjForPlatform(const GuideStepData& data) const {
    // The tablet version needs both the flag and a tablet's screen. A chosen version without an
    // object gives null; the other version does not step in for it.
    const GuideObj& version =
        data.isPlatformSpecific && ViewTool::IsIpadScale() ? data.obj_ipad_data : data.obj_iphone_data;
    return version.obj ? &version : nullptr;
}

void CookingGuideCtrl::DeactivateGuideObj() {
    if (guideObj) guideObj->SetActive(false);
}

void CookingGuideCtrl::OpenGuide(CookingStep step) {
    // Opening the armed step again must not restart its wait.
    if (_currentGuideData && _currentGuideData->step == step) return;
    DeactivateGuideObj();
    _currentGuideData = Find(step);
    if (!_currentGuideData || _currentGuideData->hasShown) return;
    idleDelay = _currentGuideData->idleDelay;
    _currentGuideObjData = GetGuideObjForPlatform(*_currentGuideData);
    guideObj = _currentGuideObjData ? _currentGuideObjData->obj : nullptr;
    idleTimer = 0;
    isOpenGuide = true;
}

// Time counts only while the hand is armed and hidden. With an idleDelay of 3, it appears on the
// first frame that brings the sum to 3 seconds or more.
void CookingGuideCtrl::OnUpdate() {
    if (!isOpenGuide || !_currentGuideObjData || !guideObj || guideObj->IsActiveSelf()) return;
    idleTimer += Time::Delta();
    if (idleTimer < idleDelay) return;
    guideObj->SetActive(true);
    if (_currentGuideObjData->animator && !_currentGuideObjData->animationName.empty())
        _currentGuideObjData->animator->Play(_currentGuideObjData->animationName);
    // Marked on showing, not on arming: a step replaced by another before its delay ran out can
    // still be opened later.
    _currentGuideData->hasShown = true;
}

void CookingGuideCtrl::CloseGuide(CookingStep step) {
    GuideStepData* data = Find(step);
    if (!data) return;
    isOpenGuide = false;
    data->hasShown = true;
    idleTimer = 0;
    _currentGuideObjData = nullptr;
    DeactivateGuideObj();
}

// A call that arrives while another is being handled is dropped. For a step other than the current
// one, only its objects are hidden; the armed step and its timer go on.
void CookingGuideCtrl::CheckGuide(CookingStep step) {
    if (isChecking) return;
    isChecking = true;
    if (_currentGuideData && _currentGuideData->step == step) {
        CloseGuide(step);
    } else {
        DeactivateStepGuide(step);
    }
    isChecking = false;
}

void CookingGuideCtrl::DeactivateStepGuide(CookingStep step) {
    const GuideStepData* data = Find(step);
    if (!data) return;
    for (const GuideObj* version : {&data->obj_iphone_data, &data->obj_ipad_data}) {
        if (version->obj) version->obj->SetActive(false);
    }
}

// False during the wait, since an armed hand is still inactive.
bool CookingGuideCtrl::IsShowing(CookingStep step) const {
    return isOpenGuide && _currentGuideData && _currentGuideData->step == step && guideObj &&
           guideObj->IsActiveSelf();
}

void BtnGuide::Describe(Fields<BtnGuide>& fields) {
    fields("guideImg", &BtnGuide::guideImg).Required();
    fields("pulseSeconds", &BtnGuide::pulseSeconds);
}

void BtnGuide::OnStart() {
    framework::Msg::Add(CookingMsg::ShowNextStepBtnGuide, this, &BtnGuide::OnShowNextStepBtnGuide);
    guideImg->Object().SetActive(false);
}

void BtnGuide::OnShowNextStepBtnGuide() {
    // A repeated message must not start a second tween on the same colour.
    if (guideImg->Object().IsActiveSelf()) return;
    guideImg->Object().SetActive(true);
    guideImg->color.a = 0;
    // Fades in and back without end: at 0.5 pulseSeconds a full pulse takes one second.
    Tweens::To(guideImg, guideImg->color.a, 1.f, pulseSeconds).SetLoops(kForever, LoopKind::Yoyo);
}

void BtnGuide::Hide() {
    // The loop never finishes by itself, so it is killed before the image is hidden.
    Tween::KillAll(guideImg);
    guideImg->Object().SetActive(false);
}

}  // namespace mibbo::games::cooking
