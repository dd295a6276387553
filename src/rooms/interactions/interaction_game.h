#pragma once

#include "rooms/interactions/interaction_object.h"

namespace mibbo::rooms {

/// A game's own component in a room, which chooses one of its scenes and loads it.
class IGameStarter {
public:
    virtual ~IGameStarter() = default;
    virtual void StartGame() = 0;
};

/// Leads into the tidy-up game through its starter, or else into the hosted game `m_GameKey`.
class InteractionGame final : public InteractionObject {
public:
    static void Describe(Fields<InteractionGame>& fields);

    void OnTouch(Vec3 point) override;

    bool m_IsOrganizingGame = false;
    Ref<IGameStarter> m_IsOrganizingStarter;
    std::string m_GameKey;
};

}  // namespace mibbo::rooms
