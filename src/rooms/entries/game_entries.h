#pragma once

// Props that lead into a game. Mibbo comes back to the object's `PlayerReturnPosition`, if it has one. None
// takes a tap that is on the interface, or one that comes during a scene change. One whose game this build
// lacks is a toy that hops and clicks, and the child stays in the room.

#include "engine/core/run_state.h"
#include "engine/scene/component.h"
#include "rooms/touch/touchable.h"

namespace mibbo::rooms {

class EnterGame final : public Component, public ITouchable {
public:
    static void Describe(Fields<EnterGame>& fields);

    void OnTouch(Vec3 point) override;
    bool IsTouchable() override;

    /// For a game with a scene of its own.
    std::string m_GameSceneName;
    bool m_UseGamePlayer = false;
    /// Left empty, the last data key stands.
    std::string m_GameKey;
};

/// For a game that the shared game scene hosts.
class RaycastGameEnter final : public Component, public ITouchable {
public:
    static void Describe(Fields<RaycastGameEnter>& fields);

    void OnTouch(Vec3 point) override;
    bool IsTouchable() override { return IsEnabled(); }
    void JumpScene();

    std::string dataKey;
};

/// Enters a game even while touches are locked. Without a game, it plays the sound of the current scene's
/// table whose index is its own among its siblings.
class GameEntryProp : public Component, public ITouchable {
public:
    static void Describe(Fields<GameEntryProp>& fields);

    /// The overlay's panels set this while one of them is open, which keeps the props quiet.
    static inline RunState<bool> overlayIsOpen;

    void OnTouch(Vec3 point) override;
    bool IsTouchable() override { return Object().IsActive(); }
    /// For a button: the one touch that may come from the interface.
    void OnInteract() { OnPropTouched(Object().Position()); }

    Ref<RaycastGameEnter> m_RaycastGameEnter;

protected:
    virtual void OnPropTouched(Vec3 point);
};

/// Loads the cooking scene when a tap's ray meets anything tagged "KitchenGame".
class KitchenGameManager final : public Component {
public:
    static constexpr std::string_view KitchenGameTAG = "KitchenGame";

    void OnClickObjWithTag(std::string_view tag) const;

private:
    void OnUpdate() override;
};

}  // namespace mibbo::rooms
