#pragma once

#include <array>

#include "engine/scene/component.h"

namespace mibbo::rooms {

/// Base of the small rooms' cameras. They keep the offset from their target with which the scene starts,
/// never turn, and stay within bounds that suit the shape of the screen.
class BoundedFollowCam : public Component {
public:
    /// About 3:2, squarer than that, and wider.
    enum class AspectRatioType { iPadPro, iPad, iPhone };

    struct CameraBounds {
        float minX, maxX, minZ, maxZ;
    };
    /// In the order of `AspectRatioType`.
    using BoundsByAspect = std::array<CameraBounds, 3>;

    static void Describe(Fields<BoundedFollowCam>& fields);
    static AspectRatioType GetAspectRatioType();

    Ref<SceneObject> target;
    float smoothSpeed = 0.125f;  ///< The share of the way that it goes in a sixtieth of a second.
    bool limitX = false;
    bool limitZ = true;
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    Vec3 initialOffset{0};

protected:
    static constexpr BoundsByAspect kKitchenBounds{{{0, 0, 3.5f, 13}, {0, 0, 3, 13}, {0, 0, 4.46f, 12.4f}}};

    static bool IsInHallway();

    void MeasureOffset();
    void TakeXBounds(const BoundsByAspect& bounds);
    void TakeZBounds(const BoundsByAspect& bounds);

private:
    void OnLateUpdate() final;
};

}  // namespace mibbo::rooms
