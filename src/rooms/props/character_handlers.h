#pragma once

// The reactions in which a stand-in acts. Each does nothing while another motion has Mibbo.

#include "rooms/props/effect_handler.h"

namespace mibbo::rooms {

/// Sprays one of three colours, by chance.
class CharacterPerfumeHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

class CharacterPooHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

/// Teleports Mibbo to the prop's `m_EndPosition` first, and leaves the touch lock alone.
class CharacterBabyRoomHandler final : public IEffectHandler {
public:
    void Handle(CommonTouchableSystem& ctx) override;
};

/// Whether Mibbo stands in the box of the prop's `mibboPerfumeSpawnPoint`.
bool IsPlayerInsidePerfumeZone(const CommonTouchableSystem& ctx);

}  // namespace mibbo::rooms
