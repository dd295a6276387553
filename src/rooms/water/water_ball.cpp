/*
 * Throws a ball of water at a point and sets off splash effects there. The controller makes a ball
 * on one press and keeps hold of it; a later press that meets a collider starts its flight, a
 * routine that moves the ball once a frame and then lands it.
 */
#include "rooms/water/water_ball.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "rooms/water/water_aim.h"

namespace mibbo::rooms {
namespace {

constexpr float kLandingDistance = 0.4f;
constexpr float kSteepDegrees = 30;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

void WaterBall::Describe(Fields<WaterBall>& fields) {
    fields("_WaterBallParticleSystem", &WaterBall::_WaterBallParticleSystem).Required();
    fields("_SpeedCurve", &WaterBall::_SpeedCurve);
    fields("_Speed", &WaterBall::_Speed);
    fields("_SplashTemplate", &WaterBall::_SplashTemplate).Required();
    fields("_SpillTemplate", &WaterBall::_SpillTemplate).Required();
}
MIBBO_REGISTER(WaterBall);

void WaterBall::Throw(Vec3 target) {
    // Two flights at once would both set the position. The new one starts from wherever the ball
    // is now.
    flight.Stop();
    flight = StartRoutine(Fly(target));
}

Routine WaterBall::Fly(Vec3 target) {
    const Vec3 start = Object().Position();
    for (float progress = 0; progress < 1;) {
        Object().SetPosition(Lerp(start, target, _SpeedCurve(progress)));
        if (glm::distance(Object().Position(), target) < kLandingDistance) break;
        // The time depends on the speed and not on the distance: at a speed of 2 a throw takes at
        // most about half a second.
        progress += Time::Delta() * _Speed;
        co_await NextFrame();
    }
    Land(start, target);
}

void WaterBall::Land(Vec3 start, Vec3 target) {
    _WaterBallParticleSystem->StopAndClear();
    const Quat heading = LevelHeading(start, target);
    _SplashTemplate->Instantiate(target, heading);
    // The angle is taken between straight up and the way back to the start: a ball dropped from
    // right above gives 0 and no spill, a level throw gives 90 and spills.
    if (AngleBetween(start - target, kUp) > kSteepDegrees) _SpillTemplate->Instantiate(target, heading);
    Object().Destroy(kLingerSeconds);
}

void WaterBallControll::Describe(Fields<WaterBallControll>& fields) {
    fields("_update", &WaterBallControll::_update);
    fields("_CreationPoint", &WaterBallControll::_CreationPoint).Required();
    fields("WaterBallTemplate", &WaterBallControll::WaterBallTemplate).Required();
}
MIBBO_REGISTER(WaterBallControll);

void WaterBallControll::OnUpdate() {
    if (!_update || !Input::PointerPressed()) return;
    if (!waterBall) {
        waterBall = WaterBallTemplate->Instantiate(_CreationPoint->Position(), kNoRotation).Get<WaterBall>();
    } else if (const auto target = PointUnderPointer()) {
        waterBall->Throw(*target);
    }
}

}  // namespace mibbo::rooms
