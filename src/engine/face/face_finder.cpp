/*
 * Finds the largest face in a picture and, given a landmark model, its points. Find turns a grey
 * copy of the picture so that the face stands upright, runs the detector and the predictor on that
 * copy, then turns the results back into the caller's pixels. Two sets of coordinates are
 * therefore in play, and every box or point must be taken through the right turn between them.
 * Find also writes the timings, so calls on one finder must not overlap.
 */
#include "engine/face/face_finder.h"

#include <dlib/image_processing.h>
#include <dlib/image_processing/frontal_face_detector.h>

#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/core/log.h"

namespace mibbo {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Turns points about a centre; positive degrees turn clockwise on a picture whose rows run downwards.
struct Turn {
    Vec2 centre;
    float cosine = 1;
    float sine = 0;

    Turn(Vec2 centre, float degrees)
        : centre(centre), cosine(std::cos(glm::radians(degrees))), sine(std::sin(glm::radians(degrees))) {}
    Vec2 operator()(Vec2 p) const {
        const Vec2 d = p - centre;
        return centre + Vec2{cosine * d.x - sine * d.y, sine * d.x + cosine * d.y};
    }
    Turn Inverse() const {
        Turn inverse = *this;
        inverse.sine = -sine;
        return inverse;
    }
};

/// Grey levels of the picture turned by `turn`: each pixel reads where the inverse turn takes it.
dlib::array2d<unsigned char> TurnedGrey(const Bitmap& picture, const Turn& turn) {
    // Rows come first in dlib's arrays: the height, then the width, and [y][x] below.
    dlib::array2d<unsigned char> grey(picture.height, picture.width);
    const Turn back = turn.Inverse();
    const bool still = turn.sine == 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Vec2 from{x, y};
            if (!still) from = back(from);
            const int sx = static_cast<int>(std::lround(from.x));
            const int sy = static_cast<int>(std::lround(from.y));
            // Mid-grey fills the corners, where the inverse turn leads outside the picture.
            unsigned char level = 128;
            if (sx >= 0 && sy >= 0 && sx < picture.width && sy < picture.height) {
                const Pixel& p = picture.At(sx, sy);
                // The weights add up to 256, so the shift brings the sum back to 0-255: white
                // stays 255.
                level = static_cast<unsigned char>((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
            }
            grey[y][x] = level;
        }
    }
    return grey;
}

dlib::rectangle ToDlib(const Rect& box) {
    return {std::lround(box.x), std::lround(box.y), std::lround(box.x + box.width),
            std::lround(box.y + box.height)};
}

Rect FromDlib(const dlib::rectangle& box) {
    return {float(box.left()), float(box.top()), float(box.width()), float(box.height())};
}

/// The upright box around four turned corners.
Rect TurnedBox(const Rect& box, const Turn& turn) {
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};
    for (const Vec2& corner :
         {box.Min(), box.Max(), Vec2{box.x, box.y + box.height}, Vec2{box.x + box.width, box.y}}) {
        const Vec2 p = turn(corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The box around a turned box is larger than the face; the detector's own boxes are square.
    const Vec2 centre = (low + high) / 2.f;
    // The longer side is kept, so the box does not grow with the turn: an 80 pixel square turned
    // by 30 degrees spans about 109, yet comes back 80 wide.
    const float side = std::max(box.width, box.height);
    return {centre.x - side / 2, centre.y - side / 2, side, side};
}

}  // namespace

struct FaceFinder::Model {
    dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    // Empty until a model has been read and checked; Find then returns boxes without points.
    std::optional<dlib::shape_predictor> predictor;
};

FaceFinder::FaceFinder(const std::filesystem::path& modelPath) : model(std::make_unique<Model>()) {
    if (modelPath.empty()) return;
    std::ifstream file(modelPath, std::ios::binary);
    if (!file) {
        Log::Warning("[FaceFinder] no landmark model at {}: faces are found by their box alone",
                     modelPath.string());
        return;
    }
    try {
        // Read into a local and moved over only after the check, so a damaged or unsuitable file
        // leaves the finder without a predictor instead of with a broken one. The count must match
        // the array in FaceLandmarks.
        dlib::shape_predictor predictor;
        dlib::deserialize(predictor, file);
        if (predictor.num_parts() != 68) throw std::runtime_error("it does not place 68 points");
        model->predictor = std::move(predictor);
    } catch (const std::exception& error) {
        Log::Warning("[FaceFinder] cannot read the landmark model {}: {}", modelPath.string(), error.what());
    }
}

// Defined here because unique_ptr needs the whole of Model to delete it, and the header only
// declares it.
FaceFinder::~FaceFinder() = default;

bool FaceFinder::HasLandmarkModel() const {
    return model->predictor.has_value();
}

std::optional<FaceLandmarks> FaceFinder::Find(const Bitmap& picture, const std::optional<Rect>& follow,
                                              float rollDegrees) {
    // Cleared first, so that a Find that returns early does not report the times of the one
    // before.
    lastDetectionMs = lastLandmarksMs = 0;
    if (picture.width == 0 || picture.height == 0) return {};
    // Small tilts the detector takes as they are; turning the picture costs a few milliseconds.
    constexpr float kLeastTurnDegrees = 8;
    // Pixels sit at whole numbers from 0, so the middle of 640 columns is 319.5.
    const Vec2 centre{(picture.width - 1) / 2.f, (picture.height - 1) / 2.f};
    // A roll of 20 degrees turns the picture by -20. A roll of 5 leaves the sine at 0, and
    // TurnedGrey then copies pixel for pixel.
    const Turn upright(centre, std::abs(rollDegrees) < kLeastTurnDegrees ? 0.f : -rollDegrees);
    const Turn back = upright.Inverse();

    auto start = Clock::now();
    const dlib::array2d<unsigned char> grey = TurnedGrey(picture, upright);
    const std::vector<dlib::rectangle> found = model->detector(grey);
    lastDetectionMs = MillisecondsSince(start);

    std::optional<Rect> box;
    if (!found.empty()) {
        box =
            FromDlib(*std::ranges::max_element(found, {}, [](const dlib::rectangle& r) { return r.area(); }));
    } else if (follow && model->predictor) {
        // `follow` is in the caller's pixels, while the predictor reads the turned copy, so the
        // box is turned as the picture was.
        box = TurnedBox(*follow, upright);
    }
    if (!box) return {};

    FaceLandmarks face;
    // A detected box lies in the turned copy and has to go back; `follow` never left the caller's
    // pixels.
    face.box = found.empty() ? *follow : TurnedBox(*box, back);
    if (!model->predictor) return face;

    start = Clock::now();
    const dlib::full_object_detection shape = (*model->predictor)(grey, ToDlib(*box));
    lastLandmarksMs = MillisecondsSince(start);
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};
    for (std::size_t i = 0; i < face.points.size(); ++i) {
        const dlib::point p = shape.part(static_cast<unsigned long>(i));
        // The predictor's points are in the turned copy too. The bounds are taken after turning
        // back, so they fit the caller's picture.
        face.points[i] = back(Vec2{p.x(), p.y()});
        low = glm::min(low, face.points[i]);
        high = glm::max(high, face.points[i]);
    }
    face.hasPoints = true;
    // A followed face keeps its box's size and moves with its points.
    if (found.empty()) {
        // Only the position comes from the points. Taking the size from them as well would let the
        // box change with each followed frame, as the next Find may be given this one.
        const Vec2 middle = (low + high) / 2.f;
        face.box = {middle.x - follow->width / 2, middle.y - follow->height / 2, follow->width,
                    follow->height};
    }
    return face;
}

}  // namespace mibbo
