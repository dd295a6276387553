#pragma once

// Small fittings of the set to the screen's shape, so that the mouth is framed alike on every device.

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace mibbo::games::brushing {

/// Keeps its virtual camera's horizontal view that of a reference screen.
class CameraFOVAdjuster final : public Component {
public:
    static void Describe(Fields<CameraFOVAdjuster>& fields);
    /// The vertical view that shows, on this screen, as wide a view as `verticalDegrees` shows at 16:9.
    static float ConvertAdjustedFOV(float verticalDegrees);
    /// The same for any reference aspect, width over height.
    static float KeepWidth(float verticalDegrees, float referenceAspect);

    float baseVerticalFOV = 60;
    float baseAspectRatio = 2.1635513f;

private:
    void OnStart() override;
};

/// A uniform scale for a phone and another for a tablet.
class AutoResizer final : public Component {
public:
    static void Describe(Fields<AutoResizer>& fields);

    float phoneSize = 0.1f;
    float tabletSize = 0.12f;

private:
    void OnStart() override;
};

enum class ScreenType { PHONE, PHONE_WIDE, TABLET };
MIBBO_ENUM(ScreenType, PHONE, PHONE_WIDE, TABLET);

/// A height for the nearest of three screen shapes.
class AspectRatioPositionFixer3D final : public Component {
public:
    static void Describe(Fields<AspectRatioPositionFixer3D>& fields);
    /// Of 16:9, 21:9 and 4:3, the nearest to `aspect`; a later one only when strictly nearer.
    static ScreenType Classify(float aspect);

    float normalYPosition = 9.139f;
    float wideYPosition = 9.232f;
    float tabletYPosition = 9.006f;

    static constexpr float normalScreenRatio = 1.7778f;
    static constexpr float wideScreenRatio = 2.3333f;
    static constexpr float tabletScreenRatio = 1.3333f;

private:
    void OnCreate() override;
    void OnStart() override;

    Vec3 originalPosition{0};
    ScreenType screenType = ScreenType::PHONE;
};

}  // namespace mibbo::games::brushing
