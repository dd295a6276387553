/*
 * Poses a tree by letting clips add weighted samples to shared channel values, which Show then
 * applies. Clips that move the same target share one value, so their contributions meet there.
 */
#include "engine/animation/rig.h"

namespace mibbo {

void Rig::Bind(const Asset<Clip>& clip) {
    const auto [bound, isNew] = clips.try_emplace(clip.Get(), clip);
    if (!isNew) return;
    for (const Track& track : clip->tracks) {
        const auto [slot, isFirst] = byTarget.try_emplace(track.target);
        // A failed lookup leaves null here, so later clips with this target skip it without
        // another fault. The pointers stay valid as values are added, because a deque does not
        // move its elements when it grows at the end.
        AnimatedValue*& value = slot->second;
        if (isFirst) Faults::Guard(clip->key, [&] { value = &values.emplace_back(root, track); });
        bound->second.values.push_back(value);
    }
}

void Rig::Add(const Asset<Clip>& clip, float seconds, float weight) {
    if (weight <= 0) return;
    Bind(clip);
    const BoundClip& bound = clips.at(clip.Get());
    for (std::size_t i = 0; i < bound.values.size(); ++i) {
        if (bound.values[i]) bound.values[i]->Add(clip->tracks[i], seconds, weight);
    }
}

void Rig::Show(float fade) {
    // By index, since switching a part on runs its hooks, which may bind more.
    for (std::size_t i = 0; i < values.size(); ++i) values[i].Show(fade);
}

void Rig::BeginFade() {
    for (AnimatedValue& value : values) value.BeginFade();
}

void Rig::Unbind() {
    const auto isGone = [](const auto& entry) { return !entry.second || !entry.second->IsAlive(); };
    // Bound clips hold plain pointers by track, so all are dropped and bound again when next
    // added. Targets still alive keep their value.
    if (std::erase_if(byTarget, isGone) > 0) clips.clear();
}

}  // namespace mibbo
