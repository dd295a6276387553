#pragma once

// Finds a face and its 68 landmarks in a picture. The one place that includes dlib, whose HOG detector finds
// the box and whose shape predictor, from a model file outside the app, places the points.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace mibbo {

/// A face in picture pixels. The points follow the usual 68-point layout: jaw 0-16, brows 17-26, nose 27-35,
/// eyes 36-47, lips 48-67.
struct FaceLandmarks {
    Rect box;
    bool hasPoints = false;
    std::array<Vec2, 68> points{};
};

class FaceFinder {
public:
    /// Slow (the model takes over a second): make it on a worker. A `modelPath` that is empty or cannot be
    /// read leaves the finder with the box alone.
    explicit FaceFinder(const std::filesystem::path& modelPath);
    ~FaceFinder();
    FaceFinder(const FaceFinder&) = delete;
    FaceFinder& operator=(const FaceFinder&) = delete;

    bool HasLandmarkModel() const;

    /// The largest face. The picture is first turned back by `rollDegrees` about its centre, as the detector
    /// misses faces tilted much. When it finds none, `follow` (the last face's box) is read for points, as
    /// small faces are missed too; without the model nothing is then found.
    std::optional<FaceLandmarks> Find(const Bitmap& picture, const std::optional<Rect>& follow,
                                      float rollDegrees);

    /// What the last Find spent, in milliseconds.
    double lastDetectionMs = 0;
    double lastLandmarksMs = 0;

    struct Model;

private:
    std::unique_ptr<Model> model;
};

}  // namespace mibbo
