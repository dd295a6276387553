#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace mibbo {

/// The object under `root` that a clip means by `part`. Throws DataError when there is none.
SceneObject& FindPart(SceneObject& root, const std::string& part, SourceLine where);

/// One channel of one object, which clips write to. It remembers how the channel rested when it was bound,
/// and leaves it alone while no clip mentions it.
class AnimatedValue final {
public:
    /// Throws DataError when `root` lacks what the track names.
    AnimatedValue(SceneObject& root, const Track& track);

    bool IsAlive() const { return owner.Get() != nullptr; }

    /// A pose is made of any number of `Add`, whose weights come to at most 1, and one `Show`. `fade` goes
    /// from 0, for what showed at `BeginFade`, to 1.
    void Add(const Track& track, float seconds, float weight);
    void Show(float fade);
    void BeginFade();

private:
    void BindComponent(const Track& track);
    void FollowOutsideChange();
    Vec4 Resolve(const TrackKey& key) const;
    Vec4 Towards(Vec4 value, Vec4 reference) const;
    Vec4 Read() const;
    void Write(Vec4 value);
    Json ReadSwitch() const;
    void WriteSwitch(const Json& value);

    Channel channel;
    bool isRoot;
    bool switches;
    Ref<Referable> owner;
    // Valid while `owner` is.
    SceneObject* object;
    Component* component = nullptr;
    void* field = nullptr;
    const ValueType* fieldType = nullptr;
    int shape = 0;

    Quat facing = kNoRotation;  ///< Offsets of the root go the way it was placed.
    Vec4 rest{0};
    Vec4 shown{0};
    Vec4 fadeFrom{0};
    Vec4 sum{0};
    float sumWeight = 0;
    bool atRest = true;

    Json restSwitch;
    const Json* wantedSwitch = nullptr;  ///< Null for rest.
    const Json* shownSwitch = nullptr;
};

}  // namespace mibbo
