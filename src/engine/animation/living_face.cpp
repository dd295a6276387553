/*
 * Lays blinks and small eye movements over the pose that is in place at late update. Blink and
 * Glance note the weight or rotation they find before changing it, and Undo puts those back at the
 * next update or on disabling. Without that, each frame would build on the last one's changes.
 */
#include "engine/animation/living_face.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace mibbo {
namespace {

// A blink closes until 0.06 s, stays shut until 0.09 s and is open again at 0.2 s.
constexpr float kClosingSeconds = 0.06f;
constexpr float kShutSeconds = 0.03f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kDoubleBlinkChance = 0.15f;
constexpr float kFullShape = 100;

float Within(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

}  // namespace

void LivingFace::Describe(Fields<LivingFace>& fields) {
    fields("face", &LivingFace::face).Required();
    fields("blinkShapes", &LivingFace::blinkShapes);
    fields("closingShapes", &LivingFace::closingShapes);
    fields("eyes", &LivingFace::eyes);
    fields("blinkGapSeconds", &LivingFace::blinkGapSeconds);
    fields("glances", &LivingFace::glances);
    fields("glanceGapSeconds", &LivingFace::glanceGapSeconds);
    fields("glanceDegrees", &LivingFace::glanceDegrees);
}
MIBBO_REGISTER(LivingFace);

// Without a face the names cannot be looked up, so they pass here.
void LivingFace::Check() const {
    for (const auto* names : {&blinkShapes, &closingShapes}) {
        for (const std::string& name : *names) {
            if (face && face->BlendShapeIndex(name) < 0)
                throw DataError("there is no blend shape '" + name + "'");
        }
    }
}

void LivingFace::OnEnable() {
    // Minus the wait: at -3 the next blink begins in three seconds.
    sinceBlinkSeconds = -Within(blinkGapSeconds);
    untilGlanceSeconds = Within(glanceGapSeconds);
}

void LivingFace::OnLateUpdate() {
    // Does nothing if the update has already undone the changes; otherwise it keeps them from
    // adding up.
    Undo();
    Blink();
    if (glances) Glance();
}

void LivingFace::Blink() {
    sinceBlinkSeconds += Time::Delta();
    if (sinceBlinkSeconds > kBlinkSeconds) {
        // Starting at 0 leaves no wait, so a second blink follows at once. The chance is drawn
        // after every blink, so a third can follow too.
        sinceBlinkSeconds = Random::Cosmetic().Chance(kDoubleBlinkChance) ? 0 : -Within(blinkGapSeconds);
    }
    if (sinceBlinkSeconds <= 0 || !face) return;

    // How far the lids may still close: a closing shape at 70 leaves 30. The strongest shape
    // decides.
    float room = kFullShape;
    for (const std::string& name : closingShapes) {
        room = std::min(room, kFullShape - face->BlendShapeWeight(face->BlendShapeIndex(name)));
    }
    // The first factor closes the lids. The second has its ends reversed and opens them: at 0.145
    // s, halfway from 0.09 to 0.2, it is 0.5.
    const float shut = InverseLerp(0, kClosingSeconds, sinceBlinkSeconds) *
                       InverseLerp(kBlinkSeconds, kClosingSeconds + kShutSeconds, sinceBlinkSeconds);
    for (const std::string& name : blinkShapes) {
        const int shape = face->BlendShapeIndex(name);
        const float weight = face->BlendShapeWeight(shape);
        movedLids.push_back({shape, weight});
        // The maximum keeps a blink from opening a lid: one that a clip holds at 80 stays there
        // even if the room is 30.
        face->SetBlendShapeWeight(shape, std::max(weight, Lerp(weight, room, shut)));
    }
}

void LivingFace::Glance() {
    untilGlanceSeconds -= Time::Delta();
    if (untilGlanceSeconds <= 0) {
        untilGlanceSeconds = Within(glanceGapSeconds);
        // Every other look is straight ahead, which keeps the figure with the child.
        wantedGaze =
            wantedGaze == Vec3(0) ? Vec3(Random::Cosmetic().InsideCircle() * glanceDegrees, 0) : Vec3(0);
    }
    constexpr float kDegreesPerSecond = 70;
    // At this speed a look 7 degrees to the side takes a tenth of a second.
    gaze = MoveTowards(gaze, wantedGaze, kDegreesPerSecond * Time::Delta());
    if (gaze == Vec3(0)) return;

    for (const Ref<SceneObject>& eye : eyes) {
        if (!eye) continue;
        // Noted before the turn, which is added to whatever rotation the eye has now.
        movedEyes.push_back({eye, eye->LocalRotation()});
        eye->Rotate(gaze);
    }
}

void LivingFace::Undo() {
    for (const Lid& lid : movedLids) {
        if (face) face->SetBlendShapeWeight(lid.shape, lid.weightBefore);
    }
    for (const Eye& eye : movedEyes) {
        if (eye.bone) eye.bone->SetLocalRotation(eye.rotationBefore);
    }
    // Emptied so that another call before the next late update does not write old values over a
    // newer pose.
    movedLids.clear();
    movedEyes.clear();
}

}  // namespace mibbo
