/*
 * Turns a choice given as text into an opener handed to Cameras, so that no source is opened here
 * and the permission is looked up when the opener runs.
 */
#include "platform/camera/camera_choice.h"

#include <filesystem>
#include <string>

#include "engine/camera/scripted_camera.h"
#include "platform/camera/device_camera.h"
#include "platform/device/permissions.h"

namespace mibbo::platform {
namespace {

constexpr std::string_view kFrontCamera = "/dev/video0";

std::unique_ptr<CameraSource> OpenChosen(const std::string& choice, bool followGameTime) {
    if (!Permissions::IsGranted(Permission::Camera))
        return std::make_unique<NoCamera>(CameraStatus::NotAllowed);
    if (choice == "none") return std::make_unique<NoCamera>();
    if (ScriptedCamera::IsPicturePath(choice) || std::filesystem::is_directory(choice)) {
        return ScriptedCamera::FromPath(choice, {});
    }
    // A device, a graph and a video file all end up here, and DeviceCamera tells them apart by
    // their prefix.
    return std::make_unique<DeviceCamera>(choice, DeviceCamera::Settings{.followGameTime = followGameTime});
}

}  // namespace

bool ChoosesACamera(std::string_view choice, bool followGameTime) {
    if (choice.empty()) return !followGameTime && std::filesystem::exists(kFrontCamera);
    return choice != "none";
}

void ChooseCamera(std::string_view choice, bool followGameTime) {
    std::string chosen(choice);
    if (chosen.empty()) chosen = followGameTime ? "none" : std::string(kFrontCamera);
    // The text is captured as a string of its own, since the opener can outlive what `choice`
    // views.
    Cameras::SetOpener([chosen, followGameTime] { return OpenChosen(chosen, followGameTime); });
}

}  // namespace mibbo::platform
