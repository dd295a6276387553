#pragma once

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/collider_base.h"

namespace mibbo {

/// Two colliders that a simulation found pressed together.
struct Touching {
    Ref<ColliderBase> first;
    Ref<ColliderBase> second;
    Vec3 point{0};
    Vec3 normal{0};  ///< Out of the second, toward the first.
};

/// Remembers who touched whom in the last physics step, and tells listeners what has changed.
class ContactTracker final {
public:
    /// `colliders` are all the enabled ones of one family.
    void Step(std::span<ColliderBase* const> colliders, std::span<const Touching> collisions);

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    using Contacts = std::map<Pair, Touching>;

    /// The answer for two shapes, which holds for as long as neither changes.
    struct Verdict {
        std::uint32_t revisionSum = 0;
        bool overlap = false;
    };

    static Pair PairOf(const ColliderBase& one, const ColliderBase& other);
    static void Announce(ContactEvent event, const Touching& contact);
    static void TellSide(ContactEvent event, const Touching& contact);
    Contacts FindOverlaps(std::span<ColliderBase* const> colliders);

    Contacts overlapping;
    Contacts colliding;
    std::map<Pair, Verdict> verdicts;
};

}  // namespace mibbo
