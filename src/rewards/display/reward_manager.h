#pragma once

// Opens every room: switches on the prizes that have been won, presents the newest, and, once in a run,
// offers the login gift. The first scene carries it, and it lasts for the run.
//
// Touches are locked and the speech bubble held until that is over, however it ends. Leaving the room stops
// it wherever it is; no prize depends on its presentation, since each is stored as it is granted.

#include <map>
#include <set>

#include "engine/core/run_state.h"
#include "engine/scene/component.h"
#include "shell/collection/surprise_egg_data.h"

namespace mibbo::rewards {

/// A developers' overlay that follows the collection. One among the active objects is kept up to date.
class IRewardTestUI {
public:
    virtual ~IRewardTestUI() = default;
    virtual void UpdateAllCollectionUI() = 0;
    virtual void UpdateSpaceCollectionUI() = 0;
    virtual void SetAllCollectionPanel(bool shown) = 0;
    virtual void SetSpaceCollectionPanel(bool shown) = 0;
};

class RewardManager final : public Component {
public:
    /// Cleared, the next room offers the login gift again.
    static RunState<bool> s_HasCheckedLoginReward;

    static Ref<RewardManager> Instance();

    bool IsPlayingAnimation() const { return m_IsPlayingRewardAnimation; }
    void OnSceneLoaded(const std::string& sceneName);
    void OnSceneUnloaded(const std::string& sceneName);

    // For developers: win a prize of any room or of this one, and forget all or this room's.
    void TestGetReward() { GrantForTest("", &IRewardTestUI::SetAllCollectionPanel); }
    void TestGetSpaceReward() { GrantForTest(RoomToken(), &IRewardTestUI::SetSpaceCollectionPanel); }
    void TestClearReward();
    void TestClearSpaceReward();

private:
    using Prize = shell::SurpriseEggDataInfo;

    void OnCreate() override;

    Routine CoDelayedRefreshSceneReferences();
    void SetRewardObjects();
    Routine CheckAndProcessPendingReward();
    Routine CoPlayRewardAnimation(Prize rewardInfo);
    Routine CoAnimationSequence(Ref<SceneObject> rewardObject, Prize rewardInfo, bool isAlreadyActivated);
    Routine BringIn(Ref<SceneObject> rewardObject, Prize rewardInfo);
    void PlayParticle(const SceneObject& rewardObject, const Prize& rewardInfo) const;
    Routine CoCheckLoginReward();
    std::set<std::string>& GetCurrentSceneActivatedKeys() {
        return m_SceneActivatedRewardKeys[m_CurrentSceneName];
    }

    std::string RoomToken() const;
    void GrantForTest(const std::string& token, void (IRewardTestUI::*showComplete)(bool));
    void ForgetShownPrizes();

    /// By room, the prizes that have been switched on there in this run.
    std::map<std::string, std::set<std::string>> m_SceneActivatedRewardKeys;
    std::string m_CurrentSceneName;
    bool m_IsPlayingRewardAnimation = false;
};

}  // namespace mibbo::rewards
