#pragma once

// The reactions that a prop performs by itself. A prop that is in the state named like its trigger is not
// triggered again.

#include "rooms/props/effect_handler.h"

namespace mibbo::rooms {

/// A prop with "toiletpaper" in its name takes turns at its two tissue triggers instead.
class MotionEffectHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

class ParticleEffectHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

class MotionWaterGunEffectHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

class MotionWithParticleEffectHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

class MotionWithToggleParticleEffectHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

class RandmoMotionEffectHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

/// Plays the prop's `RewardEffectPlayer`; in the bathroom, the prop's name says how.
class MotionRewardEffectHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

}  // namespace mibbo::rooms
