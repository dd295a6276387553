/*
 * Fits the view, an object's size and an object's height to the screen, each in a component of its
 * own that acts once in OnStart. The screen's shape is read only then, so a later change of shape
 * is not followed.
 */
#include "games/care/brushing/screen_fitting.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/virtual_camera.h"
#include "games/care/brushing/vcam_manager.h"

namespace mibbo::games::brushing {

MIBBO_REGISTER(CameraFOVAdjuster);
MIBBO_REGISTER(AutoResizer);
MIBBO_REGISTER(AspectRatioPositionFixer3D);

void CameraFOVAdjuster::Describe(Fields<CameraFOVAdjuster>& fields) {
    fields("baseVerticalFOV", &CameraFOVAdjuster::baseVerticalFOV);
    fields("baseAspectRatio", &CameraFOVAdjuster::baseAspectRatio);
}

// Half the vertical angle gives a tangent; times the reference aspect it is the half width to
// keep, and divided by this screen's aspect the half height needed. For 60 degrees at 16:9 on a
// 4:3 screen, 0.577 becomes 0.770, which gives about 75.2 degrees. A screen of the reference shape
// gets its angle back unchanged.
float CameraFOVAdjuster::KeepWidth(float verticalDegrees, float referenceAspect) {
    const float halfTangent = std::tan(verticalDegrees * kPi / 360) * referenceAspect / Screen::Aspect();
    return std::atan(halfTangent) * 360 / kPi;
}

float CameraFOVAdjuster::ConvertAdjustedFOV(float verticalDegrees) {
    return KeepWidth(verticalDegrees, 1.7777778f);
}

void CameraFOVAdjuster::OnStart() {
    if (const Ref<VirtualCamera> camera = Object().Get<VirtualCamera>())
        camera->fieldOfView = KeepWidth(baseVerticalFOV, baseAspectRatio);
}

void AutoResizer::Describe(Fields<AutoResizer>& fields) {
    fields("phoneSize", &AutoResizer::phoneSize);
    fields("tabletSize", &AutoResizer::tabletSize);
}

// Replaces the scale set in the scene instead of multiplying it. VCamManager decides what a tablet
// is, not Classify below.
void AutoResizer::OnStart() {
    Object().SetLocalScale(Vec3(VCamManager::IsTablet() ? tabletSize : phoneSize));
}

void AspectRatioPositionFixer3D::Describe(Fields<AspectRatioPositionFixer3D>& fields) {
    fields("normalYPosition", &AspectRatioPositionFixer3D::normalYPosition);
    fields("wideYPosition", &AspectRatioPositionFixer3D::wideYPosition);
    fields("tabletYPosition", &AspectRatioPositionFixer3D::tabletYPosition);
}

// An aspect of 1.6 is 0.178 from 16:9 and 0.267 from 4:3, so it counts as PHONE; 1.5 is nearer to
// 4:3 and counts as TABLET.
ScreenType AspectRatioPositionFixer3D::Classify(float aspect) {
    ScreenType nearest = ScreenType::PHONE;
    float distance = std::abs(aspect - normalScreenRatio);
    for (const auto& [type, ratio] : {std::pair{ScreenType::PHONE_WIDE, wideScreenRatio},
                                      std::pair{ScreenType::TABLET, tabletScreenRatio}}) {
        if (std::abs(aspect - ratio) < distance) {
            distance = std::abs(aspect - ratio);
            nearest = type;
        }
    }
    return nearest;
}

void AspectRatioPositionFixer3D::OnCreate() {
    // Kept for x and z, which OnStart writes back as they were.
    originalPosition = Object().LocalPosition();
    screenType = ScreenType::PHONE;
}

void AspectRatioPositionFixer3D::OnStart() {
    screenType = Classify(Screen::Aspect());
    float y = normalYPosition;
    switch (screenType) {
        case ScreenType::PHONE: Log::Info("16:9 Screen"); break;
        case ScreenType::PHONE_WIDE:
            Log::Info("21:9 Screen");
            y = wideYPosition;
            break;
        case ScreenType::TABLET:
            Log::Info("4:3 Screen");
            y = tabletYPosition;
            break;
    }
    // The chosen height is a local position in itself, not an offset from the original one.
    Object().SetLocalPosition({originalPosition.x, y, originalPosition.z});
}

}  // namespace mibbo::games::brushing
