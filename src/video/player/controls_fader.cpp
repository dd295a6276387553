/*
 * Drives the alpha of the controls and of the dimmed layer from the time since the last input.
 * Update is meant to run once a frame: it compares the pointer with its place at the call before,
 * and moves the fade by unscaled time, which does not follow the game's time scale.
 */
#include "video/player/controls_fader.h"

#include <cmath>

#include "engine/input/input.h"

namespace mibbo::video {
namespace {

constexpr float kFadeUpPerSecond = 8;
constexpr float kFadeDownPerSecond = 3;
constexpr float kFadeExponent = 5;

}  // namespace

void ControlsFader::Describe(Fields<ControlsFader>& fields) {
    fields("_controlsGroup", &ControlsFader::_controlsGroup).Required();
    fields("_dimOverlay", &ControlsFader::_dimOverlay).Required();
    fields("_autoHide", &ControlsFader::_autoHide);
    fields("_userInactiveDuration", &ControlsFader::_userInactiveDuration);
    fields("_dimAlpha", &ControlsFader::_dimAlpha);
}

void ControlsFader::Update() {
    // With auto-hide off the count stays at 0, which keeps the controls up.
    inactiveSeconds = DetectInput() || !_autoHide ? 0 : inactiveSeconds + Time::UnscaledDelta();
    const bool wanted = inactiveSeconds < _userInactiveDuration;
    // From 0 to 1 takes 1/8 s, and back 1/3 s.
    _controlsFade =
        Clamp01(_controlsFade + (wanted ? kFadeUpPerSecond : -kFadeDownPerSecond) * Time::UnscaledDelta());
    // The fifth power makes the alpha drop early: at a fade of 0.87 it is about 0.5, the limit in
    // AreControlsShown.
    _controlsGroup->alpha = std::pow(_controlsFade, kFadeExponent);
    _controlsGroup->Object().SetActive(_controlsFade > 0);
    // A faint control is not there to be pressed: the touch reaches the film, as if it had gone.
    _controlsGroup->blocksTouches = AreControlsShown();
    _dimOverlay->alpha = wanted ? _dimAlpha : 0;
    _dimOverlay->Object().SetActive(wanted);
}

bool ControlsFader::AreControlsShown() const {
    return _controlsGroup->Object().IsActive() && _controlsGroup->alpha >= 0.5f;
}

bool ControlsFader::DetectInput() {
    const bool moved = std::exchange(_previousMousePos, Input::PointerPosition()) != Input::PointerPosition();
    return moved || Input::TouchCount() > 0 || Input::Wheel() != 0;
}

}  // namespace mibbo::video
