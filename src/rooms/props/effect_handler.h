#pragma once

#include <memory>

#include "rooms/props/common_touchable_system.h"

namespace mibbo::rooms {

/// One kind of reaction. A handler lasts for one call: what goes on for longer is a routine of the prop.
class IEffectHandler {
public:
    virtual ~IEffectHandler() = default;
    virtual void Handle(CommonTouchableSystem& ctx) = 0;
};

namespace EffectHandlerFactory {

/// Null for a kind that has no reaction of its own.
std::unique_ptr<IEffectHandler> GetHandler(CommonTouchableSystem::EffectType effectType);

}  // namespace EffectHandlerFactory

}  // namespace mibbo::rooms
