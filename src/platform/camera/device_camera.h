#pragma once

#include <memory>
#include <string>

#include "engine/camera/camera_source.h"

namespace mibbo::platform {

/// Pictures read through FFmpeg's devices: a video4linux2 camera ("/dev/video0"), a video file, or a filter
/// graph ("lavfi:testsrc2"). Opening never throws: what cannot be read says so through Status. FFmpeg is
/// loaded when the first one opens, as videos load it.
class DeviceCamera final : public CameraSource {
public:
    struct Settings {
        /// What the device is asked for; a file or graph gives its own size.
        IVec2 size{640, 480};
        int framesPerSecond = 30;
        /// Read each picture when game time reaches it, on the caller's thread, rather than as the device
        /// gives them: the driver's runs then repeat.
        bool followGameTime = false;
    };

    DeviceCamera(std::string input, Settings settings);
    ~DeviceCamera() override;

    std::optional<CameraImage> Newest(std::uint64_t after, IVec2 size, double gameTime) override;
    CameraStatus Status() const override;
    IVec2 NativeSize() const override;
    std::string Name() const override;

    struct Reader;

private:
    std::unique_ptr<Reader> reader;
};

}  // namespace mibbo::platform
