#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/animation/animator.h"

namespace mibbo::framework {

/// A jointed figure of pictures, whose animations are the clips of its object's Animator. It plays one at a
/// time, with a queue behind it, and the caller rather than the clip decides what loops. A name that the
/// animator lacks throws std::invalid_argument.
class SkeletonGraphic final : public Component {
public:
    static void Describe(Fields<SkeletonGraphic>& fields);

    /// Replaces what plays and what is queued.
    void SetAnimation(const std::string& name, bool loop);
    void AddAnimation(const std::string& name, bool loop);
    /// Back to the rest pose, at once.
    void SetEmptyAnimation();
    float DurationOf(const std::string& name) const { return ClipOf(name)->seconds; }
    /// Shows `initialSkinName`, and clears what was playing.
    void Initialize();

    /// Each skin is the objects that show only in it.
    std::map<std::string, std::vector<Ref<SceneObject>>> skins;
    std::string initialSkinName;

private:
    struct Entry {
        Asset<Clip> clip;
        bool loop = false;
    };

    void OnCreate() override { ShowSkin(); }
    void OnUpdate() override;
    void OnDisable() override { track.clear(); }
    Animator& GetAnimator() const { return *Object().Get<Animator>(); }
    Asset<Clip> ClipOf(const std::string& name) const;
    void PlayFront();
    void ShowSkin() const;

    std::deque<Entry> track;
};

}  // namespace mibbo::framework
