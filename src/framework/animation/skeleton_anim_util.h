#pragma once

#include "framework/animation/skeleton_graphic.h"
#include "framework/singletons/kx_singleton.h"

namespace mibbo::framework {

/// One-line ways to drive a SkeletonGraphic. It holds no state, so they work with or without `Instance`.
class SkeletonAnimUtil final : public Kx::Singleton<SkeletonAnimUtil> {
public:
    using Names = std::vector<std::string>;

    static void Play(const Ref<SkeletonGraphic>& sg, const std::string& animName, bool loop = false);
    /// Only the last may loop, and not if it is also the first.
    static void PlayList(const Ref<SkeletonGraphic>& sg, const Names& animNames, bool loop = false);
    static void Stop(const Ref<SkeletonGraphic>& sg) { sg->SetEmptyAnimation(); }
    static Routine PlayAndWait(Ref<SkeletonGraphic> sg, std::string animName);
    /// Only waits: call PlayList first.
    static Routine PlayListAndWait(Ref<SkeletonGraphic> sg, Names animNames);
    /// Ignores a skin that is unknown or already shown.
    static void ChangeSkin(const Ref<SkeletonGraphic>& sg, const std::string& skin);
};

}  // namespace mibbo::framework
