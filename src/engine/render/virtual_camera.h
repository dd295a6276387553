#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace mibbo {

/// A view that a `CameraDirector` may show. Of those enabled, the one of the highest priority is
/// live, and of equals the one enabled last.
class VirtualCamera final : public Component {
public:
    static void Describe(Fields<VirtualCamera>& fields);
    /// Absent when none is enabled.
    static Ref<VirtualCamera> Live();

    void OnEnable() override;
    void OnDisable() override;

    int priority = 10;
    float fieldOfView = 40;
    float orthographicSize = 5;
    Ref<SceneObject> lookAt;  ///< When set, it aims there instead of along its own +Z.
};

/// Puts its object's camera where the live virtual camera is, gliding from each to the next. The
/// first is shown at once; while none is live, the camera is left alone.
class CameraDirector final : public Component {
public:
    enum class BlendStyle { Cut, EaseInOut, Linear };

    static void Describe(Fields<CameraDirector>& fields);

    void OnLateUpdate() override;

    /// A change applies from the next change of view.
    BlendStyle blendStyle = BlendStyle::EaseInOut;
    float blendSeconds = 2;

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView;
        float orthographicSize;
    };
    struct Glide {
        Shot from;
        BlendStyle style;
        float seconds;
        float elapsedSeconds = 0;
    };

    static Shot ShotOf(const VirtualCamera& view);
    Shot Advance(const Shot& goal);

    Ref<VirtualCamera> live;
    std::optional<Shot> shown;
    std::optional<Glide> blend;
};

MIBBO_ENUM(CameraDirector::BlendStyle, Cut, EaseInOut, Linear);

}  // namespace mibbo
