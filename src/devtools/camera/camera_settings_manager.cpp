/*
 * Carries a room camera's offset, field of view and rotation between the live camera, a JSON file
 * and the defaults. Saving copies them into a record and writes that out; loading reads the file
 * back through ReadRecord. Loading and resetting both end in Apply, which writes to the camera.
 */
#include "devtools/camera/camera_settings_manager.h"

#include <fmt/format.h>

#include <optional>

#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "rooms/cameras/camera_boundary_follow.h"

namespace mibbo::devtools {
namespace {

Json VectorToJson(Vec3 vector) {
    return Json::Object{{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

// A number that is not finite as a float counts as missing, so it never reaches the camera.
std::optional<float> ReadNumber(const Json& number) {
    if (!number.IsNumber() || !std::isfinite(number.AsFloat())) return std::nullopt;
    return number.AsFloat();
}

std::optional<Vec3> ReadVector(const Json& vector) {
    const auto x = ReadNumber(vector["x"]);
    const auto y = ReadNumber(vector["y"]);
    const auto z = ReadNumber(vector["z"]);
    if (!x || !y || !z) return std::nullopt;
    return Vec3{*x, *y, *z};
}

// The keys must stay the same as those SaveSettings writes. One missing or unusable value rejects
// the whole record, so a load never leaves the camera with a mix of old and new framing.
std::optional<CameraSettingsData> ReadRecord(const Json& file) {
    const auto offset = ReadVector(file["characterOffset"]);
    const auto fov = ReadNumber(file["cameraFOV"]);
    const auto rotation = ReadVector(file["cameraRotationOffset"]);
    if (!offset || !fov || !rotation) return std::nullopt;
    return CameraSettingsData{*offset, *fov, *rotation};
}

void Apply(rooms::CameraBoundaryFollow& cameraFollow, const CameraSettingsData& settings) {
    cameraFollow.charcterOffset = settings.characterOffset;
    cameraFollow.cameraRotationOffset = settings.cameraRotationOffset;
    // A file that says 0 gives the camera 1. Without a camera the offset and rotation still apply.
    if (cameraFollow.targetCamera)
        cameraFollow.targetCamera->fieldOfView =
            std::max(settings.cameraFOV, CameraSettingsManager::kLeastFOV);
}

}  // namespace

void CameraSettingsData::Describe(Fields<CameraSettingsData>& fields) {
    fields("characterOffset", &CameraSettingsData::characterOffset);
    fields("cameraFOV", &CameraSettingsData::cameraFOV);
    fields("cameraRotationOffset", &CameraSettingsData::cameraRotationOffset);
}

void CameraSettingsManager::Describe(Fields<CameraSettingsManager>& fields) {
    fields("defaultSettings", &CameraSettingsManager::defaultSettings);
}

MIBBO_REGISTER(CameraSettingsManager);

std::filesystem::path CameraSettingsManager::FilePath() {
    return Storage::DataFolder() / "CameraSettings.json";
}

void CameraSettingsManager::SaveSettings(rooms::CameraBoundaryFollow& cameraFollow, Text* notice) const {
    // Filled by position, so the order must follow the struct's members; the two vectors share a
    // type, and swapping them would still compile.
    const CameraSettingsData settings{
        cameraFollow.charcterOffset,
        cameraFollow.targetCamera ? cameraFollow.targetCamera->fieldOfView : kDefaultFOV,
        cameraFollow.cameraRotationOffset,
    };
    const Json record = Json::Object{{"characterOffset", VectorToJson(settings.characterOffset)},
                                     {"cameraFOV", settings.cameraFOV},
                                     {"cameraRotationOffset", VectorToJson(settings.cameraRotationOffset)}};
    // Stays empty when the write succeeds. The notice shows the values in both cases, with this
    // line added after a failure.
    std::string failure;
    try {
        WriteWholeFile(FilePath(), record.Dump(4));
        Log::Info("[CameraSettingsManager] Saved the camera to {}", FilePath().string());
    } catch (const StorageError& error) {
        Log::Error("[CameraSettingsManager] {}", error.what());
        failure = fmt::format("\nNot saved: {}", error.what());
    }
    if (!notice) return;

    const Vec3 offset = settings.characterOffset;
    const Vec3 rotation = settings.cameraRotationOffset;
    notice->text =
        fmt::format(
            "Please pass these values on to the developers.\nX: {:.1f}, Y: {:.1f}, Z: {:.1f}\nFOV: {:.1f}\n"
            "Rotation X: {:.1f}, Y: {:.1f}, Z: {:.1f}",
            offset.x, offset.y, offset.z, settings.cameraFOV, rotation.x, rotation.y, rotation.z) +
        failure;
    notice->Object().SetActive(true);
}

void CameraSettingsManager::LoadSettings(rooms::CameraBoundaryFollow& cameraFollow) const {
    const std::optional<Json> file = ReadJsonFile(FilePath());
    // A missing file is passed over without a log line here, unlike one that lacks the record.
    if (!file) return;
    const std::optional<CameraSettingsData> settings = ReadRecord(*file);
    if (!settings) {
        Log::Warning("[CameraSettingsManager] {} holds no camera settings; the camera stays as it is",
                     FilePath().string());
        return;
    }
    Apply(cameraFollow, *settings);
}

void CameraSettingsManager::ResetSettings(rooms::CameraBoundaryFollow& cameraFollow) const {
    // The field of view comes from the constant, so it returns to 40. The file is left alone, and
    // a later load brings the saved framing back.
    Apply(cameraFollow, {defaultSettings.characterOffset, kDefaultFOV, defaultSettings.cameraRotationOffset});
}

}  // namespace mibbo::devtools
