#pragma once

#include "engine/core/run_state.h"
#include "engine/scene/component.h"
#include "rooms/hints/lead_animation.h"

namespace mibbo::rooms {

/// Has one of a room's props, chosen by chance, hint whenever they have all been left alone for a while.
class IdleHints : public Component {
public:
    static void Describe(Fields<IdleHints>& fields);

    /// For a prop that has been touched.
    void InitializeLeadTimer() { leadTimer = 0; }

    float playLeadAnimationTimeInterval = 10;
    std::vector<Ref<ILeadAnimation>> touchSystemGroup;
    float leadTimer = 0;

private:
    void OnFixedStep() final;
};

template <class Manager>
class RoomIdleHints : public IdleHints {
public:
    /// Absent outside its room.
    static Ref<Manager> I() { return *instance; }

private:
    void OnCreate() final {
        if (!*instance) *instance = static_cast<Manager*>(this);
    }

    static inline RunState<Ref<Manager>> instance;
};

/// The kitchen's.
class LeadAnimationManager final : public RoomIdleHints<LeadAnimationManager> {};
class HallwayLeadAnimationManager final : public RoomIdleHints<HallwayLeadAnimationManager> {};
class BabyRoomLeadAnimationManager final : public RoomIdleHints<BabyRoomLeadAnimationManager> {};

}  // namespace mibbo::rooms
