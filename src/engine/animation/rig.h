#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/animation/animated_value.h"

namespace mibbo {

/// Poses one tree of objects with clips. Names are looked up once, when a clip is first bound.
class Rig final {
public:
    explicit Rig(SceneObject& root) : root(root) {}

    /// Notes how the clip's parts rest. What the tree lacks is a fault, and is then left out.
    void Bind(const Asset<Clip>& clip);

    /// As for AnimatedValue. Channels that no added clip mentions go back to rest.
    void Add(const Asset<Clip>& clip, float seconds, float weight);
    void Show(float fade = 1);
    void BeginFade();

    /// Looks the names up again, for parts that have been added or replaced.
    void Unbind();

private:
    struct BoundClip {
        Asset<Clip> clip;
        std::vector<AnimatedValue*> values;  ///< One for each track; null where the part is missing.
    };

    SceneObject& root;
    std::deque<AnimatedValue> values;
    std::map<TrackTarget, AnimatedValue*> byTarget;
    std::map<const Clip*, BoundClip> clips;
};

}  // namespace mibbo
