#pragma once

// What moves in the jump game. The game steps them, so they stand still when it does.

#include "engine/ui/ui_rect.h"

namespace mibbo::shell {

class MinigameJumpPlayer final : public UiComponent {
public:
    static constexpr int MaxJump = 1;

    /// False while he is in the air.
    bool TryJump();
    void Tick(float seconds);
    void StandAt(float x);
    bool IsInTheAir() const { return jumpCount > 0; }

    float gravity = 0;
    float jumpVelocity = 0;
    float groundY = 0;

private:
    float velocityY = 0;
    int jumpCount = 0;
    float rolledSeconds = 0;
};

/// Something that passes from right to left.
class MinigameJumpDrifter : public UiComponent {
public:
    Vec2 Position() const { return GetRect().AnchoredPosition(); }
    void Launch(Vec2 position, float unitsPerSecond);
    void Tick(float seconds);
    bool HasLeft(const UiRect& area) const;

private:
    float speed = 0;
};

class MinigameJumpObstacle final : public MinigameJumpDrifter {
public:
    bool scored = false;
};

class MinigameJumpCloud final : public MinigameJumpDrifter {};

}  // namespace mibbo::shell
