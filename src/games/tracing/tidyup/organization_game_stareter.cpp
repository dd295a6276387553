#include "engine/core/random.h"
#include "rewards/overlay/overlay_ui_container.h"
#include "rooms/interactions/interaction_game.h"
#include "rooms/portals/leave_room.h"
#include "services/analytics/firebase_analytics_manager.h"

namespace mibbo::games::tidyup {

/// The way from the living room's toy box into the tidy-up game.
class OrganizationGameStareter final : public Component, public rooms::IGameStarter {
public:
    static void Describe(Fields<OrganizationGameStareter>& fields) {
        fields("crayonSceneName", &OrganizationGameStareter::crayonSceneName);
        fields("sortingGameSceneNames", &OrganizationGameStareter::sortingGameSceneNames);
        fields.Call("StartGame", static_cast<void (OrganizationGameStareter::*)(std::string)>(
                                     &OrganizationGameStareter::StartGame));
    }

    /// At any of its scenes, by chance.
    void StartGame() override {
        const std::string& scene =
            sortingGameSceneNames.empty() ? crayonSceneName : Random::Game().Pick(sortingGameSceneNames);
        // A game that this build lacks is not entered, so it is not recorded as entered either.
        if (!rooms::LeaveFor(scene)) return;
        services::FirebaseAnalyticsManager::Instance()->LogGameEnter("cleaning");
    }

    /// At that one, as a button of the games' chooser asks.
    void StartGame(std::string sceneName) {
        if (const Ref<rewards::OverlayUIContainer> overlay = rewards::OverlayUIContainer::Instance())
            overlay->HideUI();
        rooms::LeaveFor(sceneName);
    }

private:
    std::string crayonSceneName = "LivingRoom_Ingame_Organizing_Crayon_Scene";
    std::vector<std::string> sortingGameSceneNames;
};

MIBBO_REGISTER(OrganizationGameStareter);

}  // namespace mibbo::games::tidyup
