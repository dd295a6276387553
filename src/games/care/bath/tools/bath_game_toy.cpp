/*
 * Tells a tap from a lift by the time since the touch began. A lift freezes the animation and
 * turns gravity off, so that the toy hangs on the finger; letting go gives it back to physics, and
 * the landing sets the animation going again.
 */
#include "games/care/bath/tools/bath_game_toy.h"

#include "engine/physics/rigid_body.h"
#include "games/care/bath/bath_game_names.h"

namespace mibbo::games::bath {

MIBBO_REGISTER(BathGameToy);

void BathGameToy::Describe(Fields<BathGameToy>& fields) {
    fields.Inherit<PlaneDragTool>();
    // Both limits have to come from data: at their default of 0 no position lies between them, and
    // the toy could not be lifted.
    fields("minX", &BathGameToy::minX);
    fields("maxX", &BathGameToy::maxX);
    fields("soundName", &BathGameToy::soundName);
    fields("longestTapSeconds", &BathGameToy::longestTapSeconds);
    fields("liftAfterSeconds", &BathGameToy::liftAfterSeconds);
}

void BathGameToy::OnCreate() {
    BathTool::OnCreate();
    rb = Object().Get<RigidBody>();
    anim = Object().Child(0).Get<Animator>();
}

void BathGameToy::TouchBeginCustom() {
    _touchStart = true;
    _touchTime = Time::Now();
}

void BathGameToy::DragCustom(const Touch&) {
    // With the default times, a touch of 0.1 seconds performs, one of 0.3 can lift, and one of
    // 0.22 does neither.
    if (!IsOverTub(Input::PointerPosition().x) || Time::Now() - _touchTime <= liftAfterSeconds) return;
    if (std::exchange(_touchStart, false)) {
        anim->speed = 0;
        rb->useGravity = false;
    }
    if (!std::exchange(_swipSound, true)) Game().PlaySound(BathGameNames::RIDE);
    // Cleared at every drag, or speed left over from physics would pull the toy off the finger.
    rb->velocity = Vec3{0};
    MoveToFinger();
}

void BathGameToy::TouchEndCustom() {
    rb->useGravity = true;
    _touchStart = false;
    _swipSound = false;
    if (Time::Now() - _touchTime < longestTapSeconds) {
        Game().PlaySound(soundName);
        anim->PlayFromStart(BathGameNames::TOY_TOUCH);
    }
    ResetPos();
}

void BathGameToy::ResetPos() {
    const Vec3 position = Object().Position();
    // A toy above its home height is left to fall; only one that is lower is set back, keeping its
    // depth.
    if (position.y >= ReturnBackPos.y) return;
    Object().SetPosition({ReturnBackPos.x, ReturnBackPos.y, position.z});
    // It may never have left the water, and then no collision would wake it.
    anim->speed = 1;
}

void BathGameToy::OnCollisionEnter(const Collision&) {
    anim->speed = 1;
}

bool BathGameToy::IsOverTub(float screenX) const {
    return screenX > kDesignScreen.Width(minX) && screenX < kDesignScreen.Width(maxX);
}

}  // namespace mibbo::games::bath
