/*
 * Compares the contacts of this step with those of the last and announces the differences as
 * enter, stay and exit. Overlaps with triggers are found here, while collisions are handed in by
 * the caller. Both are kept in maps keyed by id pairs, which makes the order of events repeatable.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

namespace mibbo {

ContactTracker::Pair ContactTracker::PairOf(const ColliderBase& one, const ColliderBase& other) {
    // The lower id goes first, so 7 with 3 and 3 with 7 are both (3, 7).
    return {std::min(one.id, other.id), std::max(one.id, other.id)};
}

void ContactTracker::Step(std::span<ColliderBase* const> colliders, std::span<const Touching> collisions) {
    const Contacts overlapped = std::exchange(overlapping, FindOverlaps(colliders));
    const Contacts collided = std::exchange(colliding, {});
    // Of several contacts for one pair, the first is kept.
    for (const Touching& contact : collisions)
        colliding.emplace(PairOf(*contact.first, *contact.second), contact);

    // Exits come first, so that a thing which jumps from one zone to the next is never in both.
    for (const auto& [pair, contact] : overlapped) {
        if (!overlapping.contains(pair)) Announce(ContactEvent::TriggerExit, contact);
    }
    for (const auto& [pair, contact] : collided) {
        if (!colliding.contains(pair)) Announce(ContactEvent::CollisionExit, contact);
    }
    for (const auto& [pair, contact] : overlapping) {
        Announce(overlapped.contains(pair) ? ContactEvent::TriggerStay : ContactEvent::TriggerEnter, contact);
    }
    for (const auto& [pair, contact] : colliding) {
        if (!collided.contains(pair)) Announce(ContactEvent::CollisionEnter, contact);
    }
}

ContactTracker::Contacts ContactTracker::FindOverlaps(std::span<ColliderBase* const> colliders) {
    // Verdicts are carried over only for pairs tested again in this step, so those that drift
    // apart or vanish drop out.
    const std::map<Pair, Verdict> earlier = std::exchange(verdicts, {});
    if (std::ranges::none_of(colliders, &ColliderBase::isTrigger)) return {};
    // The loops below read `bounds` and `revision` directly, so all must be up to date by then.
    for (const ColliderBase* collider : colliders) collider->Refresh();

    Contacts found;
    for (ColliderBase* trigger : colliders) {
        if (!trigger->isTrigger) continue;
        for (ColliderBase* other : colliders) {
            // Two triggers come up twice and count only from the lower id: 3 finds 5, but 5 skips
            // 3. The equal case keeps a trigger from meeting itself.
            const bool seenFromTheOther = other->isTrigger && other->id <= trigger->id;
            if (seenFromTheOther || !trigger->bounds.Overlaps(other->bounds) || !trigger->MayMeet(*other))
                continue;

            const Pair pair = PairOf(*trigger, *other);
            // Revisions count up, so the sum stays the same only if neither has changed: 4 and 7
            // give 11, and a move of either makes it 12. The shape test is then spared.
            const std::uint32_t revisionSum = trigger->revision + other->revision;
            const auto known = earlier.find(pair);
            const bool holds = known != earlier.end() && known->second.revisionSum == revisionSum;
            const bool overlap = holds ? known->second.overlap : trigger->ShapeOverlaps(*other);
            verdicts[pair] = {revisionSum, overlap};
            if (overlap) found[pair] = {trigger, other};
        }
    }
    return found;
}

void ContactTracker::Announce(ContactEvent event, const Touching& contact) {
    // An earlier listener of this step may have switched one of them off.
    const bool ending = event == ContactEvent::TriggerExit || event == ContactEvent::CollisionExit;
    const auto runs = [](const Ref<ColliderBase>& collider) { return collider && collider->IsRunning(); };
    if (!ending && !(runs(contact.first) && runs(contact.second))) return;

    TellSide(event, contact);
    // The normal is turned round, so that each side gets the one that points out of the other.
    TellSide(event, {contact.second, contact.first, contact.point, -contact.normal});
}

void ContactTracker::TellSide(ContactEvent event, const Touching& contact) {
    if (!contact.first) return;
    std::vector<Component*> listeners;
    const auto gather = [&](const SceneObject& object) {
        for (const auto& component : object.Components()) listeners.push_back(component.get());
    };
    const ColliderBase& own = *contact.first;
    gather(own.Object());
    // Without this comparison, components on an object that carries itself would be told twice.
    if (const SceneObject& carrier = own.Carrier(); &carrier != &own.Object()) gather(carrier);

    for (Component* listener : listeners) {
        // Asked before each call, since the listener before may have switched this one off or
        // destroyed the other collider.
        if (!listener->IsRunning() || !contact.second) continue;
        Faults::Guard([listener] { return listener->Object().Path(); },
                      [&] { own.Tell(*listener, event, *contact.second, contact.point, contact.normal); });
    }
}

}  // namespace mibbo
