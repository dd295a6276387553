#include "engine/camera/camera_source.h"

#include "engine/core/frame.h"

namespace mibbo::Cameras {
namespace {

Opener opener;

// Start-up sets the opener anew for each run in a process.
const FrameHook kShutdown{Phase::Shutdown, [] { opener = nullptr; }};

}  // namespace

void SetOpener(Opener newOpener) {
    opener = std::move(newOpener);
}

const Opener& CurrentOpener() {
    return opener;
}

std::unique_ptr<CameraSource> Open() {
    if (!opener) return std::make_unique<NoCamera>();
    return opener();
}

bool MayHaveCamera() {
    return static_cast<bool>(opener);
}

}  // namespace mibbo::Cameras
