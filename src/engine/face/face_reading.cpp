/*
 * Turns landmarks into angles, a position in metres and the openness of eyes and mouth. ReadFace
 * starts from the box alone and replaces its estimate of depth and centre when there are points.
 * It leaves the blinks at 0; BlinkBaseline gives them from the eye ratios, and its state carries
 * over from call to call.
 */
#include "engine/face/face_reading.h"

#include <algorithm>
#include <cmath>

namespace mibbo {
namespace {

Vec2 Mean(const FaceLandmarks& face, int first, int count) {
    Vec2 sum{0};
    for (int i = first; i < first + count; ++i) sum += face.points[i];
    return sum / float(count);
}

}  // namespace

// The points run round the eye, so the first and fourth are its corners and the other four form
// two pairs across the lids. The 2 averages the pairs: 9 and 9 over a width of 30 give 0.3. An eye
// without width gives 0.
float EyeRatio(const FaceLandmarks& face, int firstPoint) {
    const auto& p = face.points;
    const float width = glm::distance(p[firstPoint], p[firstPoint + 3]);
    if (width <= 0) return 0;
    const float height = glm::distance(p[firstPoint + 1], p[firstPoint + 5]) +
                         glm::distance(p[firstPoint + 2], p[firstPoint + 4]);
    return height / (2 * width);
}

float MouthRatio(const FaceLandmarks& face) {
    const auto& p = face.points;
    const float width = glm::distance(p[60], p[64]);
    if (width <= 0) return 0;
    return (glm::distance(p[61], p[67]) + glm::distance(p[62], p[66]) + glm::distance(p[63], p[65])) /
           (3 * width);
}

float BlinkBaseline::Blink(float ratio) {
    // An opening eye lifts the baseline at once; a closing one lowers it slowly, so that a blink does not.
    open = ratio > open ? ratio : open + (ratio - open) * 0.02f;
    // The lower bound, 0.225, also keeps `open` above `shut`, so the division below never meets a
    // zero.
    open = std::clamp(open, kShut * 1.5f, kOpen * 1.5f);
    const float shut = open * (kShut / kOpen);
    // From a baseline of 0.33, a ratio of 0.15 lowers it only to 0.3264 and reads as about 0.99
    // shut.
    return std::clamp((open - ratio) / (open - shut), 0.f, 1.f);
}

FaceReading ReadFace(const FaceLandmarks& face, const CameraLens& lens, const FaceScale& scale) {
    FaceReading reading;
    reading.landmarks = face;
    const Vec2 middle = Vec2(lens.size) / 2.f;
    Vec2 centre = face.box.Center();
    // Size in metres times focal length over size in pixels gives the distance; the floor of 1
    // pixel avoids dividing by zero.
    float depth = lens.focalPixels * scale.boxWidthMetres / std::max(face.box.width, 1.f);
    if (face.hasPoints) {
        const Vec2 leftEye = Mean(face, 36, 6);
        const Vec2 rightEye = Mean(face, 42, 6);
        const Vec2 across = rightEye - leftEye;
        reading.rollDegrees = glm::degrees(std::atan2(across.y, across.x));
        // The spacing shrinks as the face turns; the face's sides tell how much.
        const Vec2 side = face.points[16] - face.points[0];
        const float halfWidth = glm::length(side) / 2;
        const Vec2 sideways = glm::normalize(side);
        const float offset = glm::dot(face.points[30] - (face.points[0] + face.points[16]) / 2.f, sideways);
        // The nose tip's shift from the middle of the jaw's ends is taken as the sine of the turn:
        // half of halfWidth reads as 30 degrees.
        const float turn = std::asin(std::clamp(halfWidth > 0 ? offset / halfWidth : 0.f, -1.f, 1.f));
        reading.yawDegrees = glm::degrees(turn);
        // Dividing by the cosine undoes the shrinking; the floor of 0.3 stops a face near profile
        // from getting a huge spacing.
        const float spacing = glm::length(across) / std::max(std::cos(turn), 0.3f);
        depth = lens.focalPixels * scale.eyeSpacingMetres / std::max(spacing, 1.f);
        centre = (leftEye + rightEye) / 2.f;
        reading.leftEyeRatio = EyeRatio(face, 36);
        reading.rightEyeRatio = EyeRatio(face, 42);
        reading.jawOpen = std::clamp(MouthRatio(face) / kWideOpenMouthRatio, 0.f, 1.f);
    }
    // Pixels off the middle scale with depth: 277 to the right at 1 m, with a focal length of 554,
    // is 0.5 m. The y difference is reversed because rows run downwards.
    reading.position = {(centre.x - middle.x) * depth / lens.focalPixels,
                        (middle.y - centre.y) * depth / lens.focalPixels, depth};
    return reading;
}

}  // namespace mibbo
