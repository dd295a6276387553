#include "engine/face/scripted_face.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/frame.h"

namespace mibbo {
namespace {

// The face is drawn in units of the eyes' spacing, the eyes' midpoint at the origin, y down the picture.
constexpr float kJawHalfWidth = 1.15f;
constexpr float kChinDrop = 1.75f;
constexpr float kEyeHalfWidth = 0.225f;
constexpr float kMouthY = 1.2f;
constexpr float kInnerLipsHalfWidth = 0.35f;

/// An eye's six points about its centre, from its corner on the picture's left, upper lid first.
void PlaceEye(FaceLandmarks& face, int first, float centreX, float ratio) {
    // EyeRatio is the mean gap between the lids over the distance between the corners.
    const float halfGap = ratio * kEyeHalfWidth;
    const float start = centreX - kEyeHalfWidth;
    const float step = 2 * kEyeHalfWidth / 3;
    auto& p = face.points;
    p[first] = {start, 0};
    p[first + 1] = {start + step, -halfGap};
    p[first + 2] = {start + 2 * step, -halfGap};
    p[first + 3] = {start + 3 * step, 0};
    p[first + 4] = {start + 2 * step, halfGap};
    p[first + 5] = {start + step, halfGap};
}

void PlaceMouth(FaceLandmarks& face, float open) {
    auto& p = face.points;
    const float gap = open * kWideOpenMouthRatio * 2 * kInnerLipsHalfWidth;
    // The outer lips: corners 48 and 54, the upper lip 49-53 left to right, the lower 55-59 right to left.
    p[48] = {-0.45f, kMouthY};
    p[54] = {0.45f, kMouthY};
    for (int i = 0; i < 5; ++i) {
        const float x = -0.3f + 0.15f * float(i);
        p[49 + i] = {x, kMouthY - 0.12f - gap / 2};
        p[59 - i] = {x, kMouthY + 0.12f + gap / 2};
    }
    // The inner lips: corners 60 and 64, the upper 61-63, the lower 65-67 right to left.
    p[60] = {-kInnerLipsHalfWidth, kMouthY};
    p[64] = {kInnerLipsHalfWidth, kMouthY};
    for (int i = 0; i < 3; ++i) {
        const float x = -kInnerLipsHalfWidth / 2 + kInnerLipsHalfWidth / 2 * float(i);
        p[61 + i] = {x, kMouthY - gap / 2};
        p[67 - i] = {x, kMouthY + gap / 2};
    }
}

/// The face as seen head-on, before it turns.
FaceLandmarks UprightFace(const ScriptedFace& script) {
    FaceLandmarks face;
    auto& p = face.points;
    const float open = std::clamp(script.jawOpen, 0.f, 1.f);
    for (int i = 0; i <= 16; ++i) {
        const float a = std::numbers::pi_v<float> * float(i) / 16;
        // An open mouth lowers the chin.
        const float drop = kChinDrop + 0.35f * open * std::sin(a);
        p[i] = {-kJawHalfWidth * std::cos(a), 0.1f + drop * std::sin(a)};
    }
    for (int i = 0; i < 5; ++i) {
        const float arch = 0.08f * std::sin(std::numbers::pi_v<float> * float(i) / 4);
        p[17 + i] = {-0.85f + 0.16f * float(i), -0.4f - arch};
        p[22 + i] = {0.21f + 0.16f * float(i), -0.4f - arch};
    }
    for (int i = 0; i < 4; ++i) p[27 + i] = {0, 0.05f + 0.22f * float(i)};
    for (int i = 0; i < 5; ++i) p[31 + i] = {-0.25f + 0.125f * float(i), 0.85f};
    const auto ratio = [](float blink) {
        return BlinkBaseline::kOpen +
               std::clamp(blink, 0.f, 1.f) * (BlinkBaseline::kShut - BlinkBaseline::kOpen);
    };
    PlaceEye(face, 36, -0.5f, ratio(script.blinkLeft));
    PlaceEye(face, 42, 0.5f, ratio(script.blinkRight));
    PlaceMouth(face, open);
    face.hasPoints = true;
    return face;
}

std::optional<ScriptedFace> script;

const FrameHook kShutdown{Phase::Shutdown, [] { script.reset(); }};

}  // namespace

FaceLandmarks PlaceFace(const ScriptedFace& face, const CameraLens& lens, const FaceScale& scale) {
    FaceLandmarks placed = UprightFace(face);
    // A turned head narrows across, and its nose swings out by as much as ReadFace takes for the turn.
    const float yaw = glm::radians(std::clamp(face.yawDegrees, -80.f, 80.f));
    for (std::size_t i = 0; i < placed.points.size(); ++i) {
        Vec2& p = placed.points[i];
        p.x *= std::cos(yaw);
        // The eyes and lips keep their openness as they narrow, so that a turn does not seem to open them.
        if (i >= 36 && i <= 47) p.y *= std::cos(yaw);
        if (i >= 48) p.y = kMouthY + (p.y - kMouthY) * std::cos(yaw);
        if (i >= 27 && i <= 35) {
            const float outwards = i < 31 ? float(i - 26) / 4 : 0.8f;
            p.x += outwards * kJawHalfWidth * std::cos(yaw) * std::sin(yaw);
        }
    }
    const float depth = std::max(face.position.z, 0.05f);
    const float unitPixels = lens.focalPixels * scale.eyeSpacingMetres / depth;
    const Vec2 middle = Vec2(lens.size) / 2.f;
    const Vec2 eyes = middle + Vec2{face.position.x, -face.position.y} * lens.focalPixels / depth;
    const float c = std::cos(glm::radians(face.rollDegrees));
    const float s = std::sin(glm::radians(face.rollDegrees));
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};
    for (Vec2& p : placed.points) {
        p = eyes + unitPixels * Vec2{c * p.x - s * p.y, s * p.x + c * p.y};
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The detector's boxes are square, from the brows to the chin.
    const float side = std::max(high.x - low.x, high.y - low.y);
    const Vec2 centre = (low + high) / 2.f;
    placed.box = {centre.x - side / 2, centre.y - side / 2, side, side};
    return placed;
}

std::optional<FaceReading> ReadScriptedFace(const ScriptedFace& face, const CameraLens& lens,
                                            const FaceScale& scale) {
    if (!face.present) return {};
    FaceReading reading = ReadFace(PlaceFace(face, lens, scale), lens, scale);
    reading.blinkLeft = std::clamp(face.blinkLeft, 0.f, 1.f);
    reading.blinkRight = std::clamp(face.blinkRight, 0.f, 1.f);
    return reading;
}

namespace FaceTracking {

void SetScript(std::optional<ScriptedFace> newScript) {
    script = newScript;
}

const std::optional<ScriptedFace>& Script() {
    return script;
}

}  // namespace FaceTracking

}  // namespace mibbo
