/*
 * Places the wheel's buttons, turns a touch into a press and keeps the wheel turned with the
 * camera. The layout runs once at the start, the touch check on each update and the follower in
 * the late update. A press ends in an EmotionController handler chosen by the name of the button's
 * object.
 */
#include "characters/wheel/wheel_parts.h"

#include "characters/wheel/emotion_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace mibbo::characters {

MIBBO_REGISTER(EmotionButtonLayout);
MIBBO_REGISTER(EmotionTouchByRect);
MIBBO_REGISTER(EmotionUIFollower);

void EmotionButtonLayout::Describe(Fields<EmotionButtonLayout>& fields) {
    fields("buttons", &EmotionButtonLayout::buttons);
    fields("radius", &EmotionButtonLayout::radius);
    fields("startAngle", &EmotionButtonLayout::startAngle);
    fields("arcAngle", &EmotionButtonLayout::arcAngle);
}

void EmotionButtonLayout::OnStart() {
    // Both ends of the arc get a button, hence one gap fewer than buttons: five over 180 degrees
    // from -90 stand at -90, -45, 0, 45 and 90. A lone button stays at startAngle.
    const float step = buttons.size() > 1 ? arcAngle / static_cast<float>(buttons.size() - 1) : 0;
    float degrees = startAngle;
    for (const auto& button : buttons) {
        const float angle = glm::radians(degrees);
        button->SetAnchoredPosition(radius * Vec2{std::cos(angle), std::sin(angle)});
        button->Object().SetLocalRotation(kNoRotation);
        degrees += step;
    }
}

void EmotionTouchByRect::Describe(Fields<EmotionTouchByRect>& fields) {
    fields("emotionButtons", &EmotionTouchByRect::emotionButtons);
    fields("emotionUIController", &EmotionTouchByRect::emotionUIController).Required();
}

void EmotionTouchByRect::OnUpdate() {
    if (!emotionUIController->IsVisible() || Input::TouchCount() == 0) return;
    const Touch& touch = Input::GetTouch(0);
    // A finger that slides onto a button presses nothing.
    if (touch.phase != TouchPhase::Began) return;
    for (const auto& button : emotionButtons) {
        if (button->ContainsScreenPoint(touch.position)) return Press(button->Object().Name());
    }
}

// A name outside these five is logged and has no other effect.
void EmotionTouchByRect::Press(const std::string& buttonName) const {
    Log::Info("Touch Over Button: {}", buttonName);
    if (buttonName == "Btn_Happy") emotionUIController->OnHappyEmotion();
    if (buttonName == "Btn_Heart") emotionUIController->OnHeartEmotion();
    if (buttonName == "Btn_Sad") emotionUIController->OnCryEmotion();
    if (buttonName == "Btn_Bad") emotionUIController->OnBadEmotion();
    if (buttonName == "Btn_Dance") emotionUIController->OnDanceEmotion();
}

void EmotionUIFollower::Describe(Fields<EmotionUIFollower>& fields) {
    fields("followTarget", &EmotionUIFollower::followTarget);
    fields("offset", &EmotionUIFollower::offset);
}

void EmotionUIFollower::OnLateUpdate() {
    if (followTarget) Object().SetPosition(followTarget->Position() + offset);
    // Zeroing y leaves only the heading, so a camera that looks down does not tip the wheel.
    if (const auto camera = Camera::Main())
        Object().SetRotation(LookRotation(camera->Object().Forward() * Vec3{1, 0, 1}));
}

}  // namespace mibbo::characters
