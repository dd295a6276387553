#pragma once

// The reactions that leave the room.

#include "rooms/props/effect_handler.h"

namespace mibbo::rooms {

class ActivityToothEffectHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

class ActivityShowerEffectHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

/// To the hallway, with whatever spawn key was set last.
class PortalTouch final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

class GameHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

class VideoLinkedEffectHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

class VideoLinkedAltEffectHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

}  // namespace mibbo::rooms
