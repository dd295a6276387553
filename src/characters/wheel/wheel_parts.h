#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mibbo {
class UiRect;
}

namespace mibbo::characters {

class EmotionController;

/// Spreads the wheel's buttons evenly along an arc, anticlockwise from the right.
class EmotionButtonLayout final : public Component {
public:
    static void Describe(Fields<EmotionButtonLayout>& fields);

private:
    void OnStart() override;

    std::vector<Ref<UiRect>> buttons;
    float radius = 120;
    float startAngle = -90;
    float arcAngle = 180;
};

/// Presses the first of the wheel's buttons under a finger that has just come down. Names give the meaning.
class EmotionTouchByRect final : public Component {
public:
    static void Describe(Fields<EmotionTouchByRect>& fields);

private:
    void OnUpdate() override;
    void Press(const std::string& buttonName) const;

    std::vector<Ref<UiRect>> emotionButtons;
    Ref<EmotionController> emotionUIController;
};

/// Keeps the wheel upright beside its target, turned the way the camera looks.
class EmotionUIFollower final : public Component {
public:
    static void Describe(Fields<EmotionUIFollower>& fields);

private:
    void OnLateUpdate() override;

    Ref<SceneObject> followTarget;
    Vec3 offset{0};
};

}  // namespace mibbo::characters
