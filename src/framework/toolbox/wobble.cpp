#include "framework/toolbox/wobble.h"

namespace mibbo::framework {

void Wobble::Describe(Fields<Wobble>& fields) {
    fields("MaxWobble", &Wobble::MaxWobble);
    fields("WobbleSpeed", &Wobble::WobbleSpeed);
    fields("Recovery", &Wobble::Recovery);
    fields("surface", &Wobble::surface);
}

void Wobble::OnUpdate() {
    constexpr float kTurnShare = 0.2f;
    const float deltaSeconds = Time::Delta();
    if (deltaSeconds == 0) return;
    time += deltaSeconds;
    amplitude = Lerp(amplitude, Vec2{0}, deltaSeconds * Recovery);
    Show(amplitude * std::sin(2 * kPi * WobbleSpeed * time));

    const Vec3 position = Object().Position();
    const Vec3 angles = Object().Euler();
    const Vec3 velocity = (std::exchange(lastPos, position) - position) / deltaSeconds;
    const Vec3 turn = angles - std::exchange(lastRot, angles);
    const Vec2 push = Vec2{velocity.x, velocity.z} + Vec2{turn.z, turn.x} * kTurnShare;
    amplitude += glm::clamp(push * MaxWobble, -MaxWobble, MaxWobble);
}

void Wobble::Show(Vec2 slopes) const {
    rend->material.SetFloat("_WobbleX", slopes.x);
    rend->material.SetFloat("_WobbleZ", slopes.y);
    if (surface) surface->SetEuler(glm::degrees(Vec3{-std::atan(slopes.y), 0, std::atan(slopes.x)}));
}

MIBBO_REGISTER(Wobble);

}  // namespace mibbo::framework
