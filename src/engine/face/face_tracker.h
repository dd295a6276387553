#pragma once

// Follows the face in camera pictures on a thread of its own. The main thread hands it pictures; it reads
// only the newest, at most so many a second, and hands each result over under a lock. Each result is also a
// Jobs ticket, so that the driver waits for it and runs repeat.

#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "engine/camera/camera_source.h"
#include "engine/face/face_reading.h"

namespace mibbo {

struct FaceTrackerSettings {
    std::filesystem::path modelPath;
    /// The size that faces are looked for at: smaller misses faces beyond arm's length.
    IVec2 detectionSize{640, 480};
    double mostPerSecond = 15;
    /// How long a face that the detector misses is followed by its last box.
    double followSeconds = 1;
    FaceScale scale;
};

/// One picture's result.
struct FaceTrackerResult {
    std::uint64_t serial = 0;
    double time = 0;
    IVec2 pictureSize{0, 0};
    /// Nothing when no face was found.
    std::optional<FaceReading> face;
};

class FaceTracker {
public:
    /// Main thread. Loads the detector and the model on the tracker's thread.
    explicit FaceTracker(FaceTrackerSettings settings);
    /// Waits for the picture being read, then lets go of the model.
    ~FaceTracker();
    FaceTracker(const FaceTracker&) = delete;
    FaceTracker& operator=(const FaceTracker&) = delete;

    /// Any thread. The detector and model are loaded; a frame waits for that as for any work.
    bool IsReady() const;
    /// Any thread. False until ready, and when the model could not be read.
    bool HasLandmarkModel() const;

    /// Main thread. A picture of the camera; one handed over before it and not yet begun is dropped, as is
    /// one that comes sooner than the rate allows after the last one taken. While a face is scripted
    /// (FaceTracking::SetScript), the script answers every picture at once.
    void Submit(CameraImage picture);
    /// Main thread. The newest result.
    std::optional<FaceTrackerResult> Latest() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared;
    std::thread thread;
};

namespace FaceTracking {

/// The landmark model that trackers load, from the app's settings.
void SetModelPath(std::filesystem::path path);
const std::filesystem::path& ModelPath();
/// Cheap: the model file is there and readable. Without it trackers find faces by their box alone.
bool HasReadableModel();

}  // namespace FaceTracking

}  // namespace mibbo
