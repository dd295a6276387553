/*
 * Fills the dropdown from supportedResolutions, shows the stored choices in the controls, and
 * carries later changes to the camera and to listeners of the suggestions signal. The camera's
 * configurations arrive late, so a routine waits for a running camera before it applies the stored
 * size. Until then ApplyResolution only logs a warning. The suggestions flag and its signal are
 * static and so belong to no single instance.
 */
#include "ar/hairtryon/settings_manager.h"

#include <climits>
#include <cstdlib>

#include "engine/core/waits.h"
#include "engine/storage/stored_settings.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(SettingsManager);

void SettingsManager::Describe(Fields<SettingsManager>& fields) {
    fields("resolutionDropDown", &SettingsManager::resolutionDropDown);
    fields("aiSuggestionsToggle", &SettingsManager::aiSuggestionsToggle);
    fields("arCameraManager", &SettingsManager::arCameraManager);
    fields("supportedResolutions", &SettingsManager::supportedResolutions);
}

// Built at the first call and kept until the program ends, so a listener can connect before a
// SettingsManager exists.
Signal<bool>& SettingsManager::OnAISuggestionsChanged() {
    static Signal<bool> changed;
    return changed;
}

void SettingsManager::OnStart() {
    if (resolutionDropDown) {
        std::vector<std::string> entries;
        for (const IVec2& size : supportedResolutions)
            entries.push_back(fmt::format("{} x {}", size.x, size.y));
        resolutionDropDown->SetOptions(std::move(entries));
    }
    // Loaded as stored, without writing back or raising a change.
    const int resolution = StoredSettings::GetInt(PREF_RESOLUTION, 0);
    // With nothing stored the suggestions are on; a stored value other than 1 reads as off.
    const bool suggestions = StoredSettings::GetInt(PREF_AI_SUGGESTIONS, 1) == 1;
    if (resolutionDropDown) resolutionDropDown->SetValueQuietly(resolution);
    if (aiSuggestionsToggle) aiSuggestionsToggle->SetOnQuietly(suggestions);
    isAISuggestionsEnabled = suggestions;

    if (resolutionDropDown)
        resolutionDropDown->onValueChanged.Connect(this, &SettingsManager::OnResolutionChanged);
    if (aiSuggestionsToggle)
        aiSuggestionsToggle->onValueChanged.Connect(this, &SettingsManager::OnAISuggestionsToggled);
    StartRoutine(ConfigureCamera());
}

// The sizes offered are known only once the camera runs.
Routine SettingsManager::ConfigureCamera() {
    // The tests run left to right, so each link is known to be there before the next one is
    // followed.
    while (!arCameraManager || !arCameraManager->session || !arCameraManager->session->Camera() ||
           arCameraManager->session->Camera()->Status() != CameraStatus::Running) {
        co_await Seconds{0.1f};
    }
    std::vector<CameraConfiguration> offered = arCameraManager->GetConfigurations();
    if (offered.empty()) {
        Log::Warning("No camera configurations available on this device.");
        co_return;
    }
    cameraConfigs = std::move(offered);
    cameraConfigsInitialized = true;
    // Read again here, not carried over from OnStart: a size picked during the wait was stored but
    // could not be applied, and this is where it takes effect.
    ApplyResolution(StoredSettings::GetInt(PREF_RESOLUTION, 0));
}

void SettingsManager::OnResolutionChanged(int index) {
    ApplyResolution(index);
    StoredSettings::SetInt(PREF_RESOLUTION, index);
}

void SettingsManager::OnAISuggestionsToggled(bool isOn) {
    isAISuggestionsEnabled = isOn;
    StoredSettings::SetInt(PREF_AI_SUGGESTIONS, isOn ? 1 : 0);
    // Emitted last, so a listener that reads the flag or the stored value finds the new state.
    OnAISuggestionsChanged().Emit(isOn);
}

std::optional<CameraConfiguration> SettingsManager::Nearest(
    const std::vector<CameraConfiguration>& configurations, IVec2 target) {
    std::optional<CameraConfiguration> best;
    int bestDifference = INT_MAX;
    for (const CameraConfiguration& configuration : configurations) {
        // The distance is the width gap plus the height gap. For a target of 1280 x 720, 640 x 480
        // scores 640 + 240 = 880 and 1920 x 1080 scores 640 + 360 = 1000, so the smaller one wins.
        const int difference =
            std::abs(configuration.size.x - target.x) + std::abs(configuration.size.y - target.y);
        // Strictly less, so that on a tie the earlier configuration stays.
        if (difference < bestDifference) {
            bestDifference = difference;
            best = configuration;
        }
    }
    return best;
}

void SettingsManager::ApplyResolution(int index) {
    if (!arCameraManager || !cameraConfigsInitialized) {
        Log::Warning("Camera configurations not initialized or unavailable.");
        return;
    }
    if (supportedResolutions.empty()) return;
    // With two sizes offered, a stored index of 2 or -1 falls back to 0. Only the local copy
    // changes; the stored index stays as it was.
    if (index < 0 || index >= static_cast<int>(supportedResolutions.size())) index = 0;
    if (const std::optional<CameraConfiguration> best = Nearest(cameraConfigs, supportedResolutions[index])) {
        arCameraManager->SetConfiguration(*best);
        Log::Info("Applied resolution: {} x {}", best->size.x, best->size.y);
    } else {
        Log::Error("No suitable resolution found.");
    }
}

}  // namespace mibbo::ar::hairtryon
