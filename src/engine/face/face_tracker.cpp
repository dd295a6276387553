#include "engine/face/face_tracker.h"

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/frame.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/face/scripted_face.h"

namespace mibbo {

struct FaceTracker::Shared {
    explicit Shared(FaceTrackerSettings settings) : settings(std::move(settings)) {}

    const FaceTrackerSettings settings;

    mutable std::mutex mutex;
    std::condition_variable wake;
    struct Waiting {
        CameraImage picture;
        Jobs::Ticket ticket;
    };
    std::optional<Waiting> waiting;           // Under the mutex.
    std::optional<FaceTrackerResult> latest;  // Under the mutex.
    bool ready = false;                       // Under the mutex.
    bool hasModel = false;                    // Under the mutex.
    bool stopping = false;                    // Under the mutex.

    // The tracker's thread alone.
    std::unique_ptr<FaceFinder> finder;
    std::optional<FaceTrackerResult> last;
    double lastSeenTime = -1;
    BlinkBaseline leftEye, rightEye;

    // The main thread alone.
    double lastTakenTime = -1;

    void Serve(const Jobs::Ticket& loaded) {
        finder = std::make_unique<FaceFinder>(settings.modelPath);
        {
            const std::scoped_lock lock(mutex);
            ready = true;
            hasModel = finder->HasLandmarkModel();
        }
        loaded.Finish(nullptr);
        while (true) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || waiting; });
            if (!waiting) break;
            Waiting job = std::move(*waiting);
            waiting.reset();
            lock.unlock();

            FaceTrackerResult result = Track(std::move(job.picture));
            lock.lock();
            latest = std::move(result);
            lock.unlock();
            // The result is read under the lock; the ticket only orders it among the frame's work.
            job.ticket.Finish(nullptr);
        }
        finder.reset();
    }

    FaceTrackerResult Track(CameraImage picture) {
        // Here rather than on the main thread, and only for the pictures that are read.
        const IVec2 size = settings.detectionSize;
        if (picture.pixels.width != size.x || picture.pixels.height != size.y)
            picture.pixels = picture.pixels.Resized(size.x, size.y);
        FaceTrackerResult result{
            picture.serial, picture.time, {picture.pixels.width, picture.pixels.height}, {}};
        std::optional<Rect> follow;
        float roll = 0;
        if (last && last->face && picture.time - lastSeenTime <= settings.followSeconds) {
            follow = last->face->landmarks.box;
            roll = last->face->rollDegrees;
        }
        std::optional<FaceLandmarks> found;
        try {
            found = finder->Find(picture.pixels, follow, roll);
        } catch (const std::exception& error) {
            Log::Warning("[FaceTracker] {}", error.what());
        }
        if (found) {
            FaceReading reading = ReadFace(*found, CameraLens::Of(result.pictureSize), settings.scale);
            if (found->hasPoints) {
                reading.blinkLeft = leftEye.Blink(reading.leftEyeRatio);
                reading.blinkRight = rightEye.Blink(reading.rightEyeRatio);
            }
            result.face = std::move(reading);
            // Only what the detector itself found renews the time a face may be followed for.
            if (!follow || finder->lastDetectionMs > 0) lastSeenTime = picture.time;
        }
        last = result;
        return result;
    }
};

FaceTracker::FaceTracker(FaceTrackerSettings settings)
    : shared(std::make_shared<Shared>(std::move(settings))) {
    // The load is a ticket too, so that under the driver the frame after it waits for the model.
    thread = std::thread([state = shared.get(), loaded = Jobs::Ticket()] { state->Serve(loaded); });
}

FaceTracker::~FaceTracker() {
    {
        const std::scoped_lock lock(shared->mutex);
        shared->stopping = true;
        if (shared->waiting) {
            shared->waiting->ticket.Finish(nullptr);
            shared->waiting.reset();
        }
        shared->wake.notify_all();
    }
    thread.join();
}

bool FaceTracker::IsReady() const {
    const std::scoped_lock lock(shared->mutex);
    return shared->ready;
}

bool FaceTracker::HasLandmarkModel() const {
    const std::scoped_lock lock(shared->mutex);
    return shared->hasModel;
}

void FaceTracker::Submit(CameraImage picture) {
    if (const std::optional<ScriptedFace>& script = FaceTracking::Script()) {
        // A scripted face needs no reading, and answers every picture, as a face before a camera would.
        const IVec2 size{picture.pixels.width, picture.pixels.height};
        FaceTrackerResult result{picture.serial, picture.time, size,
                                 ReadScriptedFace(*script, CameraLens::Of(size), shared->settings.scale)};
        const std::scoped_lock lock(shared->mutex);
        shared->latest = std::move(result);
        return;
    }
    if (shared->lastTakenTime >= 0 &&
        picture.time - shared->lastTakenTime < 1 / shared->settings.mostPerSecond - 1e-6) {
        return;
    }
    shared->lastTakenTime = picture.time;
    const Jobs::Ticket ticket;
    const std::scoped_lock lock(shared->mutex);
    if (shared->waiting) shared->waiting->ticket.Finish(nullptr);
    shared->waiting = Shared::Waiting{std::move(picture), ticket};
    shared->wake.notify_one();
}

std::optional<FaceTrackerResult> FaceTracker::Latest() const {
    const std::scoped_lock lock(shared->mutex);
    return shared->latest;
}

namespace FaceTracking {
namespace {

std::filesystem::path modelPath;

const FrameHook kShutdown{Phase::Shutdown, [] { modelPath.clear(); }};

}  // namespace

void SetModelPath(std::filesystem::path path) {
    modelPath = std::move(path);
}

const std::filesystem::path& ModelPath() {
    return modelPath;
}

bool HasReadableModel() {
    return !modelPath.empty() && std::ifstream(modelPath, std::ios::binary).good();
}

}  // namespace FaceTracking

}  // namespace mibbo
