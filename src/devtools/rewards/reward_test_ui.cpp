/*
 * Writes two text reports on prizes, one for the whole house and one for the current room, from
 * the lists that DataManager holds. Each scene load reads the testers' switches again, shows or
 * hides the two panels and rewrites both reports. The keys hand drawing and forgetting to the
 * reward manager, and do nothing while touch is barred. A room's prizes are told apart only by the
 * room's token occurring in their name keys.
 */
#include <fmt/format.h>

#include <algorithm>

#include "devtools/rewards/test_switches.h"
#include "engine/core/replace_all.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/text.h"
#include "framework/text/string_utils.h"
#include "rewards/display/reward_manager.h"
#include "shell/collection/data_manager.h"
#include "shell/common/common_utilities.h"

namespace mibbo::devtools {
namespace {

using shell::DataManager;

/// What the keys of this room's prizes hold: "livingroom" in "LivingRoom_Space_Scene".
std::string RoomToken() {
    // Lowercasing comes first because the suffix to remove is written in lower case. A scene name
    // without that suffix is kept whole, in lower case.
    return ReplaceAll(framework::StringUtils::ToLower(Scenes::CurrentName()), "_space_scene", "");
}

// Matches anywhere in the key and respects case, so the token must be in the same case as the
// keys. An empty token would match every key.
bool Holds(std::string_view nameKey, std::string_view token) {
    return nameKey.find(token) != std::string_view::npos;
}

// Works on any list whose items have a nameKey, so the total, remaining and collected counts all
// use the same test.
template <class List>
int CountHolding(const List& list, std::string_view token) {
    return static_cast<int>(
        std::ranges::count_if(list, [&](const auto& item) { return Holds(item.nameKey, token); }));
}

}  // namespace

/// Over a room, for testers: how many prizes there are, how many are left to draw and which have been won,
/// of the whole house or of this room, with keys that draw or forget them. The reward manager keeps it up to
/// date, so its object stays active and only its panels are switched.
class RewardTestUI final : public Component, public rewards::IRewardTestUI {
public:
    static void Describe(Fields<RewardTestUI>& fields) {
        fields("m_text", &RewardTestUI::m_text).Required();
        fields("m_panel", &RewardTestUI::m_panel).Required();
        fields("m_allCollectionPanel", &RewardTestUI::m_allCollectionPanel).Required();
        fields("m_spaceText", &RewardTestUI::m_spaceText).Required();
        fields("m_spacePanel", &RewardTestUI::m_spacePanel).Required();
        fields("m_spaceAllCollectionPanel", &RewardTestUI::m_spaceAllCollectionPanel).Required();
        fields.Call("OnClick", &RewardTestUI::OnClick);
        fields.Call("OnClearReward", &RewardTestUI::OnClearReward);
        fields.Call("OnClickSpaceReward", &RewardTestUI::OnClickSpaceReward);
        fields.Call("OnClearSpaceReward", &RewardTestUI::OnClearSpaceReward);
    }

    // Rebuilds the whole text from the store on each call, so it must run after the lists have
    // changed, not before.
    void UpdateAllCollectionUI() override {
        const Ref<DataManager> store = DataManager::Instance();
        std::string text =
            fmt::format("Total Count: {}\nTotal Remaining Count: {}\nTotal Collection Count: {}",
                        store->GetListSurpriseEgg().size(), store->GetAvailableRewardPool().size(),
                        store->GetListCollection().size());
        for (const auto& item : store->GetListCollection()) text += '\n' + item.nameKey;
        m_text->text = text;
    }

    void UpdateSpaceCollectionUI() override {
        const Ref<DataManager> store = DataManager::Instance();
        const std::string token = RoomToken();
        const auto& collected = store->GetListCollection();
        std::string text = fmt::format(
            "<color=red>{}</color>\nTotal Count: {}\nTotal Remaining Count: {}\nCollection Count: {}", token,
            CountHolding(store->GetListSurpriseEgg(), token),
            CountHolding(store->GetAvailableRewardPool(), token), CountHolding(collected, token));
        // Shortens the listed names: with the token "livingroom", "prize_livingroom_lamp" is shown
        // as "lamp". A key that holds the token but not this exact prefix is shown in full.
        const std::string prefix = "prize_" + token + "_";
        for (const auto& item : collected) {
            if (Holds(item.nameKey, token)) text += '\n' + ReplaceAll(item.nameKey, prefix, "");
        }
        m_spaceText->text = text;
    }

    // These switch the collection panels only; m_panel and m_spacePanel follow the testers'
    // switches in OnSceneLoaded.
    void SetAllCollectionPanel(bool shown) override { m_allCollectionPanel->SetActive(shown); }
    void SetSpaceCollectionPanel(bool shown) override { m_spaceAllCollectionPanel->SetActive(shown); }

    void OnClick() {
        if (shell::CommonUtilities::canTouch) rewards::RewardManager::Instance()->TestGetReward();
    }

    void OnClearReward() {
        if (!shell::CommonUtilities::canTouch) return;
        SetAllCollectionPanel(false);
        // The prizes are cleared before the report is rewritten, or it would still list the old
        // ones.
        rewards::RewardManager::Instance()->TestClearReward();
        UpdateAllCollectionUI();
    }

    void OnClickSpaceReward() {
        if (shell::CommonUtilities::canTouch) rewards::RewardManager::Instance()->TestGetSpaceReward();
    }

    void OnClearSpaceReward() {
        if (!shell::CommonUtilities::canTouch) return;
        SetSpaceCollectionPanel(false);
        // Same order as in OnClearReward: clear first, then report.
        rewards::RewardManager::Instance()->TestClearSpaceReward();
        UpdateSpaceCollectionUI();
    }

private:
    // Paired with OnDisable, so a disabled overlay no longer hears of scene loads and enabling it
    // again does not leave two connections.
    void OnEnable() override { Scenes::Loaded().Connect(this, &RewardTestUI::OnSceneLoaded); }
    void OnDisable() override { Scenes::Loaded().Disconnect(this); }

    void OnSceneLoaded(const std::string& /*sceneName*/) {
        // The texts below are refreshed whether or not the panels are shown, so a panel switched
        // on later has its report ready.
        m_panel->SetActive(IsSwitchOn(kUsingRewardTestUI));
        m_spacePanel->SetActive(IsSwitchOn(kUsingSpaceRewardTestUI));
        UpdateAllCollectionUI();
        UpdateSpaceCollectionUI();
    }

    Ref<Text> m_text;
    Ref<SceneObject> m_panel;
    Ref<SceneObject> m_allCollectionPanel;
    Ref<Text> m_spaceText;
    Ref<SceneObject> m_spacePanel;
    Ref<SceneObject> m_spaceAllCollectionPanel;
};

MIBBO_REGISTER(RewardTestUI);

}  // namespace mibbo::devtools
