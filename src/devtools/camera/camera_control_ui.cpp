/*
 * Ties five sliders, their labels and three buttons to a camera follow component. OnStart reads
 * the camera into the sliders before it connects their listeners; from then on a moved slider
 * writes its value to the camera and its label. Loading and resetting go the other way: the
 * settings manager changes the camera first, and ShowCameraValues then brings sliders and labels
 * up to it.
 */
#include <fmt/format.h>

#include <functional>

#include "characters/movement/player_movement.h"
#include "devtools/camera/camera_settings_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/cameras/viewport_boundary_limiter.h"

namespace mibbo::devtools {
namespace {

struct SliderRange {
    float min;
    float max;
};

constexpr SliderRange kOffsetRange{-10, 10};
constexpr SliderRange kHeightRange{0, rooms::CameraBoundaryFollow::kHighestOffset};
constexpr SliderRange kFOVRange{-100, 100};
constexpr SliderRange kTiltRange{0, 30};

}  // namespace

/// A designer's panel over a room: the live camera's offset from Mibbo, its field of view and its tilt, with
/// keys that save them to the settings file, load them back, or put back the defaults. Reset holds Mibbo
/// still, and lifts the viewport limit, until Save (or, for Mibbo, Load) gives them back.
class CameraControlUI final : public Component {
public:
    static void Describe(Fields<CameraControlUI>& fields) {
        using Self = CameraControlUI;
        fields("cameraFollow", &Self::cameraFollow).Required();
        fields("settingsManager", &Self::settingsManager).Required();
        fields("boundaryLimiter", &Self::boundaryLimiter);
        fields("playerMovement", &Self::playerMovement);
        fields("offsetXSlider", &Self::offsetXSlider).Required();
        fields("offsetYSlider", &Self::offsetYSlider).Required();
        fields("offsetZSlider", &Self::offsetZSlider).Required();
        fields("fovSlider", &Self::fovSlider).Required();
        fields("rotationXSlider", &Self::rotationXSlider).Required();
        fields("offsetXText", &Self::offsetXText).Required();
        fields("offsetYText", &Self::offsetYText).Required();
        fields("offsetZText", &Self::offsetZText).Required();
        fields("fovText", &Self::fovText).Required();
        fields("rotationXText", &Self::rotationXText).Required();
        fields("saveButton", &Self::saveButton).Required();
        fields("loadButton", &Self::loadButton).Required();
        fields("resetButton", &Self::resetButton).Required();
        fields("alertText", &Self::alertText);
    }

    void SaveCameraSettings() {
        // The alert text may be null, which SaveSettings accepts. It also catches a StorageError,
        // so after a failed write the player still gets his movement back below.
        settingsManager->SaveSettings(*cameraFollow, alertText.Get());
        if (boundaryLimiter) boundaryLimiter->SaveSettings();
        SetPlayerMovement(true);
    }

    void LoadCameraSettings() {
        settingsManager->LoadSettings(*cameraFollow);
        // Has to follow the load, since it reads from the camera. When the file gave nothing, the
        // sliders just return to the camera's present values.
        ShowCameraValues();
        SetPlayerMovement(true);
    }

    void ResetCameraSettings() {
        settingsManager->ResetSettings(*cameraFollow);
        if (boundaryLimiter) boundaryLimiter->enableLimit = false;
        SetPlayerMovement(false);
        ShowCameraValues();
    }

private:
    void OnStart() override {
        SetRange(*offsetXSlider, kOffsetRange);
        SetRange(*offsetYSlider, kHeightRange);
        SetRange(*offsetZSlider, kOffsetRange);
        SetRange(*fovSlider, kFOVRange);
        SetRange(*rotationXSlider, kTiltRange);
        // Quietly, so that opening the panel tells no listener and leaves the camera as it is;
        // ShowLabels fills the labels below.
        ReadCamera(&Slider::SetValueQuietly);

        Listen(*offsetXSlider, *offsetXText, "X {:.1f}",
               [this](float value) { cameraFollow->SetOffsetX(value); });
        Listen(*offsetYSlider, *offsetYText, "Y {:.1f}",
               [this](float value) { cameraFollow->SetOffsetY(value); });
        Listen(*offsetZSlider, *offsetZText, "Z {:.1f}",
               [this](float value) { cameraFollow->SetOffsetZ(value); });
        // The slider reaches below zero, which no camera can take.
        Listen(*fovSlider, *fovText, "{:.1f}", [this](float value) {
            // At -20 the camera gets kLeastFOV, which is 1, while the label follows the slider and
            // reads -20.0.
            cameraFollow->SetFOV(std::max(value, CameraSettingsManager::kLeastFOV));
        });
        Listen(*rotationXSlider, *rotationXText, "Rot X {:.1f}",
               [this](float value) { cameraFollow->SetRotationX(value); });
        ShowLabels();

        saveButton->onClick.Connect(this, &CameraControlUI::SaveCameraSettings);
        resetButton->onClick.Connect(this, &CameraControlUI::ResetCameraSettings);
        loadButton->onClick.Connect(this, &CameraControlUI::LoadCameraSettings);
    }

    static void SetRange(Slider& slider, SliderRange range) {
        slider.min = range.min;
        slider.max = range.max;
        slider.wholeNumbers = false;
    }

    // The handler keeps a reference to the label and the bare format pointer, so both must outlive
    // it; the callers pass string literals and the panel's own texts. `apply` is moved in, as the
    // handler runs after this call has returned.
    void Listen(Slider& slider, Text& label, const char* format, std::function<void(float)> apply) {
        slider.onValueChanged.Connect(this, [&label, format, apply = std::move(apply)](float value) {
            apply(value);
            // The format is not known at compile time, so fmt needs the runtime wrapper; a
            // malformed one would throw when the slider moves.
            label.text = fmt::format(fmt::runtime(format), value);
        });
    }

    /// Puts the sliders where the camera is, through `set`, which either tells their listeners or not.
    void ReadCamera(void (Slider::*set)(float)) {
        // Copied before the first slider is set: SetValue runs a listener that writes to the
        // camera while y and z are still to be read.
        const Vec3 offset = cameraFollow->charcterOffset;
        (*offsetXSlider.*set)(offset.x);
        (*offsetYSlider.*set)(offset.y);
        (*offsetZSlider.*set)(offset.z);
        if (cameraFollow->targetCamera) (*fovSlider.*set)(cameraFollow->targetCamera->fieldOfView);
        (*rotationXSlider.*set)(cameraFollow->cameraRotationOffset.x);
    }

    void ShowCameraValues() {
        // The listeners are connected by now, so this also sends the values back to the camera
        // through its setters.
        ReadCamera(&Slider::SetValue);
        rotationXText->text = fmt::format("Rot X {:.1f}", rotationXSlider->Value());
        // Comes last, so that the labels show what the camera holds after the listeners have run.
        ShowLabels();
    }

    // These formats repeat the ones given to Listen in OnStart, and a change to one belongs in
    // both.
    void ShowLabels() {
        const Vec3 offset = cameraFollow->charcterOffset;
        offsetXText->text = fmt::format("X {:.1f}", offset.x);
        offsetYText->text = fmt::format("Y {:.1f}", offset.y);
        offsetZText->text = fmt::format("Z {:.1f}", offset.z);
        if (cameraFollow->targetCamera)
            fovText->text = fmt::format("{:.1f}", cameraFollow->targetCamera->fieldOfView);
        rotationXText->text = fmt::format("Rot X {:.1f}", cameraFollow->cameraRotationOffset.x);
    }

    /// The flag alone holds nobody still here, so his controllers are switched with it.
    void SetPlayerMovement(bool on) {
        if (!playerMovement) return;
        playerMovement->movementEnabled = on;
        // Switches every controller on the player's object alike, so turning movement on also
        // enables one that was off before Reset.
        for (const Ref<characters::PlayerController>& controller :
             playerMovement->Object().GetAll<characters::PlayerController>())
            controller->SetEnabled(on);
    }

    // boundaryLimiter, playerMovement and alertText may be missing and are checked before use; the
    // other references are Required and used without a check.
    Ref<rooms::CameraBoundaryFollow> cameraFollow;
    Ref<CameraSettingsManager> settingsManager;
    Ref<rooms::ViewportBoundaryLimiter> boundaryLimiter;
    Ref<characters::PlayerMovement> playerMovement;
    Ref<Slider> offsetXSlider;
    Ref<Slider> offsetYSlider;
    Ref<Slider> offsetZSlider;
    Ref<Slider> fovSlider;
    Ref<Slider> rotationXSlider;
    Ref<Text> offsetXText;
    Ref<Text> offsetYText;
    Ref<Text> offsetZText;
    Ref<Text> fovText;
    Ref<Text> rotationXText;
    Ref<Button> saveButton;
    Ref<Button> loadButton;
    Ref<Button> resetButton;
    Ref<Text> alertText;
};

MIBBO_REGISTER(CameraControlUI);

}  // namespace mibbo::devtools
