#pragma once

// The try-on's settings, kept in the stored settings: how large the camera's pictures are, and whether the
// hairstyle ideas are offered. They take effect when the try-on opens and at every change.

#include <vector>

#include "engine/ar/ar_camera_manager.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/toggle.h"

namespace mibbo::ar::hairtryon {

class SettingsManager final : public Component {
public:
    static void Describe(Fields<SettingsManager>& fields);

    static constexpr char PREF_RESOLUTION[] = "CameraResolutionIndex";
    static constexpr char PREF_AI_SUGGESTIONS[] = "AISuggestions";

    void OnResolutionChanged(int index);
    void OnAISuggestionsToggled(bool isOn);
    /// The configuration nearest to the chosen size; an index outside the list chooses the first size.
    void ApplyResolution(int index);
    /// Of `configurations` in their order, the first of those nearest to `target`; nothing when empty.
    static std::optional<CameraConfiguration> Nearest(const std::vector<CameraConfiguration>& configurations,
                                                      IVec2 target);

    Ref<Dropdown> resolutionDropDown;
    Ref<Toggle> aiSuggestionsToggle;
    Ref<ArCameraManager> arCameraManager;
    std::vector<IVec2> supportedResolutions{{1280, 720}, {1920, 1080}};
    std::vector<CameraConfiguration> cameraConfigs;
    bool cameraConfigsInitialized = false;

    /// Read by the hairstyle ideas; false until a try-on has loaded it, and kept across scenes.
    inline static bool isAISuggestionsEnabled = false;
    static Signal<bool>& OnAISuggestionsChanged();

private:
    void OnStart() override;

    Routine ConfigureCamera();
};

}  // namespace mibbo::ar::hairtryon
