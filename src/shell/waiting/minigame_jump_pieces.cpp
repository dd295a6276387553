/*
 * Moves the pieces of the jump game, one Tick per played frame. The player works out his own jump
 * and fall, and landing on groundY gives him back his jumps. Drifters go left at a fixed speed
 * until HasLeft reports them gone.
 */
#include "shell/waiting/minigame_jump_pieces.h"

namespace mibbo::shell {
namespace {

constexpr float kLeanDegrees = 16;
constexpr float kStretch = 0.08f;
constexpr float kJiggle = 0.015f;
constexpr float kJiggleRate = 14;

}  // namespace

bool MinigameJumpPlayer::TryJump() {
    if (jumpCount >= MaxJump) return false;
    // Set rather than added, so a jump's height does not depend on the speed before it.
    velocityY = jumpVelocity;
    ++jumpCount;
    return true;
}

void MinigameJumpPlayer::Tick(float seconds) {
    velocityY += gravity * seconds;
    Vec2 position = GetRect().AnchoredPosition() + Vec2{0, velocityY * seconds};
    if (position.y < groundY) {
        position.y = groundY;
        velocityY = 0;
        jumpCount = 0;
    }
    GetRect().SetAnchoredPosition(position);

    // He leans and stretches along his flight, and jiggles as he rolls. Collisions take no notice.
    rolledSeconds += seconds;
    // Goes from about 1 at take-off through 0 at the top to about -1 before landing, so the lean
    // swings from 16 to -16 degrees. jumpVelocity must not be 0.
    const float climb = velocityY / jumpVelocity;
    const float stretch =
        IsInTheAir() ? kStretch * std::abs(climb) : kJiggle * std::sin(rolledSeconds * kJiggleRate);
    Object().SetLocalEuler({0, 0, kLeanDegrees * climb});
    Object().SetLocalScale({1 - stretch, 1 + stretch, 1});
}

void MinigameJumpPlayer::StandAt(float x) {
    GetRect().SetAnchoredPosition({x, groundY});
    velocityY = 0;
    jumpCount = 0;
}

void MinigameJumpDrifter::Launch(Vec2 position, float unitsPerSecond) {
    GetRect().SetAnchoredPosition(position);
    speed = unitsPerSecond;
}

void MinigameJumpDrifter::Tick(float seconds) {
    GetRect().SetAnchoredPosition(Position() - Vec2{speed * seconds, 0});
}

bool MinigameJumpDrifter::HasLeft(const UiRect& area) const {
    // One full width past the edge: a flower 134 wide leaves an area of 1000 at x < -634.
    return Position().x < -area.Size().x / 2 - GetRect().Size().x;
}

}  // namespace mibbo::shell
