#pragma once

#include <filesystem>
#include <vector>

#include "engine/camera/camera_source.h"

namespace mibbo {

/// Plays pictures as a camera would, at a steady rate of game time, so that tests and the driver see a face
/// without a device and every run repeats. The head may sway: the pictures then roll to and fro about their
/// centre, as a child's head tilts.
class ScriptedCamera final : public CameraSource {
public:
    struct Settings {
        double framesPerSecond = 30;
        /// Largest roll of the sway, in degrees; 0 holds the pictures still.
        float swayDegrees = 0;
        double swayPeriodSeconds = 3;
    };

    /// The pictures are shown in turn, looping. Throws std::invalid_argument for none.
    ScriptedCamera(std::vector<Bitmap> pictures, Settings settings);
    /// A PNG or JPEG file, or a folder of them taken in the order of their names. Throws
    /// std::runtime_error for a file that cannot be read, or a folder without pictures.
    static std::unique_ptr<ScriptedCamera> FromPath(const std::filesystem::path& path, Settings settings);
    static bool IsPicturePath(const std::filesystem::path& path);

    std::optional<CameraImage> Newest(std::uint64_t after, IVec2 size, double gameTime) override;
    CameraStatus Status() const override { return CameraStatus::Running; }
    IVec2 NativeSize() const override { return {pictures.front().width, pictures.front().height}; }
    std::string Name() const override { return name; }

    std::string name = "scripted";

private:
    std::vector<Bitmap> pictures;
    Settings settings;
};

/// Turns a picture by `degrees` clockwise about its centre, filling what comes in from outside with `fill`.
Bitmap Rotated(const Bitmap& picture, float degrees, Pixel fill);

}  // namespace mibbo
