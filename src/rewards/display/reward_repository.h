#pragma once

#include "engine/scene/component.h"

namespace mibbo::rewards {

/// The prize objects of a room, each switched off until it has been won.
class RewardRepository final : public Component {
public:
    static void Describe(Fields<RewardRepository>& fields);

    const std::vector<Ref<SceneObject>>& RewardObjects() const { return m_RewardObjects; }
    /// The first whose name holds the key; absent when there is none.
    Ref<SceneObject> GetRewardObject(std::string_view nameKey) const;

private:
    void OnCreate() override;

    /// Unless given, its object's children.
    std::vector<Ref<SceneObject>> m_RewardObjects;
};

}  // namespace mibbo::rewards
