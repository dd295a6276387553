/*
 * Turns pointer events on the joystick into a direction for the character. A press or drag stores
 * the direction and moves the knob, OnUpdate hands the stored direction on once a frame, and the
 * release sets it back to zero. The first use also retires the finger guide for good, through a
 * stored setting.
 */
#include "characters/movement/ui_virtual_joystick.h"

#include <array>

#include "characters/movement/player_movement_joystick.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/image.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "shell/common/common_constant.h"
#include "shell/common/common_utilities.h"

namespace mibbo::characters {
namespace {

// Reads 0 until the joystick is first used and 1 from then on.
constexpr std::string_view kFingerGuideKey = "fingerguide";
constexpr std::array kRoomsThatObeyTheLock{
    shell::CommonConstant::LivingRoomScene, shell::CommonConstant::YardScene,
    shell::CommonConstant::BabyRoomScene, shell::CommonConstant::BathRoomScene};
// The knob reaches the end of its travel a little before the finger reaches the rim.
constexpr float kDeflectionPerWidth = 2.5f;

Ref<UIVirtualJoystick> instance;

}  // namespace

MIBBO_REGISTER(UIVirtualJoystick);

void UIVirtualJoystick::Describe(Fields<UIVirtualJoystick>& fields) {
    fields("playerMovement", &UIVirtualJoystick::playerMovement).Required();
    fields("containerRect", &UIVirtualJoystick::containerRect).Required();
    fields("handleRect", &UIVirtualJoystick::handleRect).Required();
    fields("joystickRange", &UIVirtualJoystick::joystickRange);
    fields("magnitudeMultiplier", &UIVirtualJoystick::magnitudeMultiplier);
    fields("invertXOutputValue", &UIVirtualJoystick::invertXOutputValue);
    fields("invertYOutputValue", &UIVirtualJoystick::invertYOutputValue);
    fields("fingerGuide", &UIVirtualJoystick::fingerGuide).Required();
    fields.Call("IsShowJoystick", &UIVirtualJoystick::IsShowJoystick);
}

Ref<UIVirtualJoystick> UIVirtualJoystick::Instance() {
    return instance;
}

void UIVirtualJoystick::OnCreate() {
    instance = this;
    fingerGuide->SetActive(StoredSettings::GetInt(kFingerGuideKey) == 0);
}

void UIVirtualJoystick::OnStart() {
    // Matches by substring, so a scene whose name merely contains one of these room names obeys
    // the lock too.
    m_useTouchableCheck = std::ranges::any_of(kRoomsThatObeyTheLock, [](const char* room) {
        return Scenes::CurrentName().find(room) != std::string::npos;
    });
    handleRect->SetAnchoredPosition({0, 0});
}

void UIVirtualJoystick::OnUpdate() {
    if (isDragging) dragTimer += Time::Delta();
    // Only the steering stops under the lock. The drag timer above keeps counting, and the pointer
    // events still move the knob.
    if (m_useTouchableCheck && !shell::CommonUtilities::canTouch) return;
    playerMovement->HandleDragMovement(inputVectorNormalized);
}

void UIVirtualJoystick::IsShowJoystick(bool show) {
    for (const auto& rect : {containerRect, handleRect}) rect->Object().Get<Image>()->SetEnabled(show);
}

void UIVirtualJoystick::OnPointerDown(const PointerEvent& event) {
    dragTimer = 0;
    playerMovement->JoystickIsDragging(true);
    // Handles the press as a drag, so that a finger put down off-centre steers at once without
    // having to move.
    OnDrag(event);
}

void UIVirtualJoystick::OnDrag(const PointerEvent& event) {
    isDragging = true;
    RetireFingerGuide();

    const Vec2 local = containerRect->ScreenToLocal(event.position).value_or(Vec2{0});
    // For a container 200 wide, a local x of 40 gives 40 / 200 * 2.5 = 0.5, which puts the knob at
    // 25 with a range of 50. A local x of 80 gives 1, the end of the travel, and anything beyond
    // is clamped. The steering vector has length 1 in all three cases.
    const Vec2 deflection = local / containerRect->Size() * kDeflectionPerWidth;
    const Vec2 signs{invertXOutputValue ? -1 : 1, invertYOutputValue ? -1 : 1};
    inputVectorNormalized = Normalized(deflection * signs * magnitudeMultiplier);
    // The knob follows the finger itself: the inversion signs affect only the steering.
    handleRect->SetAnchoredPosition(ClampLength(deflection, 1) * joystickRange);
}

void UIVirtualJoystick::RetireFingerGuide() {
    // Logged before the key is written, so that later drag events, and later sessions, find 1 and
    // log nothing.
    if (StoredSettings::GetInt(kFingerGuideKey) == 0)
        services::FirebaseAnalyticsManager::Instance()->LogEvent("user_move", {{"scene", "LivingRoom"}});
    StoredSettings::SetInt(kFingerGuideKey, 1);
    fingerGuide->SetActive(false);
}

void UIVirtualJoystick::OnPointerUp(const PointerEvent& /*event*/) {
    // Formatted before the timer is cleared below, since both the event and the log need the full
    // time.
    const std::string seconds = fmt::format("{}", dragTimer);
    services::FirebaseAnalyticsManager::Instance()->LogEvent("joystick_dragtime", {{"time", seconds}});
    Log::Info("Drag Time : {}", seconds);
    isDragging = false;
    dragTimer = 0;
    // OnUpdate goes on sending this vector after the release, so without the reset the character
    // would keep walking.
    inputVectorNormalized = {0, 0};
    playerMovement->JoystickIsDragging(false);
    handleRect->SetAnchoredPosition({0, 0});
}

}  // namespace mibbo::characters
