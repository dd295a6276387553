#pragma once

// Where camera pictures come from. The platform offers the device's camera; the engine offers a scripted one
// for tests and the driver. Which one the app uses is chosen once at start-up, and opened only by whoever
// shows the camera, so that nothing is read while no one looks.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace mibbo {

enum class CameraStatus {
    Starting,    // Opened, no picture yet.
    Running,     // Pictures come.
    Absent,      // There is no camera: the common case on a desktop, and no error.
    NotAllowed,  // The parent has not allowed the camera.
    Failed,      // It was there and stopped, or could not be read.
};

/// One picture, top row first, as the front camera sees it (not mirrored).
struct CameraImage {
    Bitmap pixels;
    /// Seconds on the source's own clock: game time for a scripted source, real time for a device.
    double time = 0;
    /// Grows by one for each new picture of the source.
    std::uint64_t serial = 0;
};

class CameraSource {
public:
    virtual ~CameraSource() = default;

    /// Any thread. The newest picture with a serial above `after`, scaled to `size`, or nothing when there is
    /// none yet. A scripted source gives the picture for `gameTime`, so that a run repeats.
    virtual std::optional<CameraImage> Newest(std::uint64_t after, IVec2 size, double gameTime) = 0;
    /// Any thread.
    virtual CameraStatus Status() const = 0;
    /// The size of the source's own pictures, or 0 by 0 before the first.
    virtual IVec2 NativeSize() const = 0;
    /// For logs: what is read.
    virtual std::string Name() const = 0;
};

/// Says that there is no camera.
class NoCamera final : public CameraSource {
public:
    explicit NoCamera(CameraStatus status = CameraStatus::Absent) : status(status) {}
    std::optional<CameraImage> Newest(std::uint64_t, IVec2, double) override { return {}; }
    CameraStatus Status() const override { return status; }
    IVec2 NativeSize() const override { return {0, 0}; }
    std::string Name() const override { return "none"; }

private:
    CameraStatus status;
};

namespace Cameras {

using Opener = std::function<std::unique_ptr<CameraSource>()>;

/// Main thread, at start-up. Without one, `Open` gives a NoCamera.
void SetOpener(Opener opener);
/// Main thread. The opener given, or nothing.
const Opener& CurrentOpener();
/// Main thread. A fresh source, to be let go when the camera's view closes.
std::unique_ptr<CameraSource> Open();
/// Whether an opener other than the default was given: a camera may then be there.
bool MayHaveCamera();

}  // namespace Cameras

}  // namespace mibbo
