/*
 * Finds a prize object by part of its name, in the list set in the scene or, if that is empty,
 * among the children gathered at creation.
 */
#include "rewards/display/reward_repository.h"

namespace mibbo::rewards {

void RewardRepository::Describe(Fields<RewardRepository>& fields) {
    fields("m_RewardObjects", &RewardRepository::m_RewardObjects);
}
MIBBO_REGISTER(RewardRepository);

void RewardRepository::OnCreate() {
    if (m_RewardObjects.empty())
        m_RewardObjects.assign(Object().Children().begin(), Object().Children().end());
}

Ref<SceneObject> RewardRepository::GetRewardObject(std::string_view nameKey) const {
    for (const Ref<SceneObject>& prize : m_RewardObjects) {
        // Empty entries are skipped; list order decides between "car" and "scarf".
        if (prize && prize->Name().find(nameKey) != std::string::npos) return prize;
    }
    return nullptr;
}

}  // namespace mibbo::rewards
