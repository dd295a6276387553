#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mibbo {

class SkinnedMeshRenderer;

/// Blinks and glances about, on top of whatever the clips do: eyes that a clip has closed or narrowed stay
/// so. Its changes last only from its late update to its next update, so clips never see them.
class LivingFace final : public Component {
public:
    static void Describe(Fields<LivingFace>& fields);

    void Check() const override;

    /// Off while other code aims the eyes.
    bool glances = true;

private:
    struct Lid {
        int shape;
        float weightBefore;
    };
    struct Eye {
        Ref<SceneObject> bone;
        Quat rotationBefore;
    };

    void OnEnable() override;
    void OnUpdate() override { Undo(); }
    void OnLateUpdate() override;
    void OnDisable() override { Undo(); }

    void Blink();
    void Glance();
    void Undo();

    Ref<SkinnedMeshRenderer> face;
    std::vector<std::string> blinkShapes{"blink_l", "blink_r"};
    /// Other shapes that close the eyes. A blink makes way for them.
    std::vector<std::string> closingShapes;
    std::vector<Ref<SceneObject>> eyes;
    Vec2 blinkGapSeconds{2, 5};
    Vec2 glanceGapSeconds{1, 3.5f};
    Vec2 glanceDegrees{3, 7};  ///< Up or down, and to either side.

    float sinceBlinkSeconds = 0;  ///< Below 0 while it waits for the next.
    float untilGlanceSeconds = 0;
    Vec3 gaze{0};
    Vec3 wantedGaze{0};
    std::vector<Lid> movedLids;
    std::vector<Eye> movedEyes;
};

}  // namespace mibbo
