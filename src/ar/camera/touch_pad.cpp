/*
 * Runs a list of callbacks, each tagged with its owner, whenever the pad is clicked. Registrants
 * join in OnEnable and leave in OnDisable, so the list follows which props are enabled. The same
 * two calls switch the particles and start or stop the delayed guide. The base registrant does
 * nothing on a tap; the colour changer overrides OnTouchEvent to step through its materials.
 */
#include "ar/camera/touch_pad.h"

#include "ar/camera/camera_sound_controller.h"
#include "engine/scene/scenes.h"

namespace mibbo::ar::camera {

MIBBO_REGISTER(TouchEventHandler);
MIBBO_REGISTER(TouchEventRegister);
MIBBO_REGISTER(TouchEventColorChange);

void TouchEventHandler::Describe(Fields<TouchEventHandler>& fields) {
    fields("m_touchPad", &TouchEventHandler::m_touchPad).Required();
    fields("m_particleSystem", &TouchEventHandler::m_particleSystem);
    fields("m_guideObject", &TouchEventHandler::m_guideObject);
}

void TouchEventHandler::OnStart() {
    m_touchPad->onClick.Connect(this, &TouchEventHandler::OnTap);
}

void TouchEventHandler::RegisterEvent(std::function<void()> eventAction, const Referable* owner) {
    reactions.emplace_back(owner, std::move(eventAction));
    if (m_particleSystem) m_particleSystem->Object().SetActive(true);
    StartGuide();
}

void TouchEventHandler::UnregisterEvent(const Referable* owner) {
    std::erase_if(reactions, [owner](const auto& reaction) { return reaction.first == owner; });
    if (m_particleSystem) m_particleSystem->Object().SetActive(false);
    StopGuide();
}

void TouchEventHandler::OnTap() {
    if (reactions.empty()) return;
    // Loops over a copy, because a reaction may register or unregister and so change the list
    // under the iterators. One that is removed midway still runs this once.
    for (const auto& [owner, reaction] : std::vector(reactions)) reaction();
    if (reactions.empty()) return;  // A reaction may take itself away.
    if (const Ref<CameraSoundController> player = CameraSoundController::Instance()) {
        player->PlaySound(CameraSoundNames::CAMERA_TAP);
    }
    if (m_particleSystem) m_particleSystem->Play();
    // Hides the guide and begins its wait anew, so it comes back three seconds after the latest
    // tap.
    StopGuide();
    StartGuide();
}

void TouchEventHandler::StartGuide() {
    m_coDoGuide = StartAfter(GUIDE_DELAY_TIME, [this] {
        if (m_guideObject) m_guideObject->SetActive(true);
    });
}

void TouchEventHandler::StopGuide() {
    m_coDoGuide.Stop();
    m_coDoGuide = {};
    if (m_guideObject) m_guideObject->SetActive(false);
}

void TouchEventRegister::Describe(Fields<TouchEventRegister>& fields) {
    fields("m_touchEventHandler", &TouchEventRegister::m_touchEventHandler);
}

void TouchEventRegister::OnEnable() {
    // An assigned handler wins over the search. The one found is kept, so OnDisable leaves the
    // same handler that was joined here.
    if (!m_touchEventHandler) m_touchEventHandler = Scenes::Find<TouchEventHandler>();
    if (m_touchEventHandler) m_touchEventHandler->RegisterEvent([this] { OnTouchEvent(); }, this);
}

void TouchEventRegister::OnDisable() {
    if (m_touchEventHandler) m_touchEventHandler->UnregisterEvent(this);
}

void TouchEventColorChange::Describe(Fields<TouchEventColorChange>& fields) {
    fields.Inherit<TouchEventRegister>();
    fields("m_targetRenderer", &TouchEventColorChange::m_targetRenderer).Required();
    fields("m_materials", &TouchEventColorChange::m_materials);
}

void TouchEventColorChange::OnEnable() {
    // The base call does the registering; without it no tap would reach OnTouchEvent.
    TouchEventRegister::OnEnable();
    m_currentIndex = 0;
    ShowMaterial();
}

void TouchEventColorChange::OnTouchEvent() {
    if (m_materials.empty()) return;
    // With three materials the index goes 0, 1, 2 and then (2 + 1) % 3 = 0. The test above keeps
    // the divisor from being zero.
    m_currentIndex = (m_currentIndex + 1) % int(m_materials.size());
    ShowMaterial();
}

void TouchEventColorChange::ShowMaterial() {
    if (!m_targetRenderer || m_materials.empty()) return;
    m_targetRenderer->material = m_materials[m_currentIndex];
}

}  // namespace mibbo::ar::camera
