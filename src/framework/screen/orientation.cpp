/*
 * Turns the screen and tells the caller when that is done. The wanted orientation is reduced to
 * portrait or landscape and set, then waited for, and last the callback runs.
 */
#include "framework/screen/orientation.h"

namespace mibbo::framework {

namespace {

constexpr double kTurnSeconds = 0.3;

}  // namespace

void Utils::SetOrientation(DesiredOrientation orientation) {
    Screen::SetOrientation(ConvertToScreenOrientation(orientation));
}

Screen::Orientation Utils::ConvertToScreenOrientation(DesiredOrientation orientation) {
    switch (orientation) {
        case DesiredOrientation::Portrait:
        case DesiredOrientation::PortraitUpsideDown: return Screen::Orientation::Portrait;
        case DesiredOrientation::LandscapeLeft:
        case DesiredOrientation::LandscapeRight: return Screen::Orientation::Landscape;
    }
    // Reached by a number cast to the enum that matches no case.
    return Screen::CurrentOrientation();
}

Routine Utils::ChangeOrientationAsync(DesiredOrientation desiredOrientation, std::function<void()> onComplete,
                                      bool needWaitForDeivceRotated) {
    SetOrientation(desiredOrientation);
    if (needWaitForDeivceRotated) {
        // Looks once a frame, and does not wait at all if the screen already stands as wanted.
        while (Screen::CurrentOrientation() != ConvertToScreenOrientation(desiredOrientation))
            co_await NextFrame{};
    } else {
        co_await Seconds{kTurnSeconds};
    }
    // Read from the screen, because after the fixed wait it need not be the orientation asked for.
    const bool portrait = Screen::CurrentOrientation() == Screen::Orientation::Portrait;
    Log::Info("Orientation has been changed to: {}", portrait ? "Portrait" : "Landscape");
    if (onComplete) onComplete();
}

}  // namespace mibbo::framework
