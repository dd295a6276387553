/*
 * Builds the tablet's game buttons from a table and sends a press to the right game. The panel
 * clones an inactive pattern once for each row when it is created, and refreshes the labels each
 * time it is shown. A button keeps its row's name as its object's name, which then serves as the
 * term of its label and as the game's name in analytics. A press opens a hosted game or a scene,
 * then reports the choice to two services.
 */
#include "engine/text/terms.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
#include "framework/language/language_manager.h"
#include "rewards/tablet/game_list.h"
#include "rewards/tablet/menu_actions.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/core/velmora_api_manager.h"
#include "services/event_log/velmora_log_sender.h"
#include "shell/common/common_utilities.h"
#include "shell/hud/ui_panel.h"

namespace mibbo::rewards {
namespace {

void LogGameChosen(std::string game) {
    constexpr std::string_view kPrefix = "btn_";
    // Makes "game_tidyingUp" of "btn_tidyingUp". The new text does not contain the prefix, so
    // searching on from the same place comes to an end.
    for (auto at = game.find(kPrefix); at != std::string::npos; at = game.find(kPrefix, at))
        game.replace(at, kPrefix.size(), "game_");

    const auto analytics = services::FirebaseAnalyticsManager::Instance();
    // An extra event for this game, besides the two that every game sends.
    if (game.find("tidyingUp") != std::string::npos) analytics->LogGameEnter("cleaning");
    const Json::Object parameters{{"game_name", game}};
    // Runs on the manager and not on the button, whose scene is being left.
    services::VelmoraAPIManager::Instance()->StartRoutine(
        services::VelmoraLogSender::SendEventLog("tablet_game", parameters));
    analytics->LogEvent("tablet_game", parameters);
}

}  // namespace

/// The button of one game.
class GameListUIItem final : public Component {
public:
    static void Describe(Fields<GameListUIItem>& fields) {
        fields("m_gameNameText", &GameListUIItem::m_gameNameText);
        fields("tile", &GameListUIItem::tile).Required();
        fields("picture", &GameListUIItem::picture).Required();
    }

    void SetGame(const GameListEntry& game) {
        // UpdateText and OnClick read this name back, so renaming the object would change both its
        // label and what is logged.
        Object().SetName(game.name);
        tile->color = game.color;
        picture->picture = game.picture;
        m_gameSceneName = game.m_gameSceneName;
        m_useGamePlayer = game.m_useGamePlayer;
    }

    void UpdateText() {
        // Searched for only until it is found, then kept.
        if (!m_gameNameText) m_gameNameText = Object().GetInChildren<Text>();
        if (!m_gameNameText) return;
        m_gameNameText->text =
            Terms::Translate(Object().Name(), framework::VelmoraLanguageManager::CurrentCode());
    }

private:
    void OnCreate() override { Object().Get<Button>()->onClick.Connect(this, &GameListUIItem::OnClick); }

    void OnClick() {
        // While touches are locked a press does nothing at all, not even a sound.
        if (!shell::CommonUtilities::canTouch) return;
        if (m_gameSceneName.empty()) return Log::Error("Game scene name is not set");
        PlayButtonClick();
        if (m_useGamePlayer) {
            GoToHostedGame(m_gameSceneName);
        } else {
            GoToScene(m_gameSceneName);
        }
        // Comes after the checks, so a press that was turned away is not counted.
        LogGameChosen(Object().Name());
    }

    bool m_useGamePlayer = false;
    std::string m_gameSceneName;
    Ref<Text> m_gameNameText;
    Ref<Image> tile;
    Ref<Image> picture;
};

/// A button for each game of the list.
class GameListUIPanel final : public shell::UIPanel {
public:
    static void Describe(Fields<GameListUIPanel>& fields) {
        fields.Inherit<UIPanel>();
        fields("m_btnTemp", &GameListUIPanel::m_btnTemp).Required();
        fields("gameList", &GameListUIPanel::gameList).Required();
        fields.Call("OnClose", &GameListUIPanel::OnClose);
        fields.Call("OnGameButtonClick", &GameListUIPanel::OnGameButtonClick);
    }

    void Show(OnDone onComplete) override {
        UIPanel::Show(std::move(onComplete));
        // Done at each showing, so a language changed in the meantime is picked up.
        UpdateAllGameListItems();
    }

private:
    void OnCreate() override {
        UIPanel::OnCreate();
        for (const GameListEntry& game : gameList->games) {
            // Goes under the pattern's own parent, so the buttons are made side by side in the
            // order of the table.
            SceneObject& button = m_btnTemp->Object().Clone(m_btnTemp->Object().Parent());
            items.push_back(button.Get<GameListUIItem>());
            items.back()->SetGame(game);
            // The copy is inactive like its pattern, and is switched on only once it has its game,
            // so a blank button is not seen.
            button.SetActive(true);
        }
    }

    /// A short list is centred, and a long one would open on its middle.
    void OnStart() override {
        // The buttons were only just added, so the content needs its full width before the
        // position can be set against it.
        UiLayout::Refresh();
        m_btnTemp->Object().GetInParents<ScrollView>()->SetHorizontalPosition(0);
    }

    void UpdateAllGameListItems() {
        for (const Ref<GameListUIItem>& item : items) item->UpdateText();
    }

    void OnClose() { Hide(); }
    // Goes straight to the scene, without the sound, the touch check or the logging of a button
    // made from the table.
    void OnGameButtonClick(std::string gameSceneName) { GoToScene(std::move(gameSceneName)); }

    /// The inactive pattern of a game's button.
    Ref<Button> m_btnTemp;
    Asset<GameList> gameList;
    std::vector<Ref<GameListUIItem>> items;
};

MIBBO_REGISTER(GameListUIItem);
MIBBO_REGISTER(GameListUIPanel);

}  // namespace mibbo::rewards
