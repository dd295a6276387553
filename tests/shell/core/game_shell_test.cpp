/*
 * Tests what surrounds a game: the GamePlayer scene, which runs the game named by
 * GameDataKey::DataKey and goes back to a room if it cannot, and the praise panel shown when a
 * game is done. FiveStepGame adds one digit to steps as each of its steps begins, so the string
 * shows the order of the flow and any restart. The praise tests collect in actions which of the
 * two callbacks ran, and in what order. Ads, sounds and events are read from the ads manager and
 * the trace.
 */
#include "app/start_up.h"
#include "framework/language/language_manager.h"
#include "shell/games/game_data_key.h"
#include "shell/games/game_player.h"
#include "shell/praise/praise_motion_panel.h"
#include "shell/praise/praise_motion_panel_ctrl.h"
#include "shell_fixture.h"

namespace mibbo::shell {
namespace {

using CommonConstant::GameName;
using testing::ElementsAre;
using testing::IsEmpty;

// Kept outside the game object, so the digits do not depend on which instance wrote them.
RunState<std::string> steps;

class FiveStepGame final : public BaseGameFramework {
    Routine Note(char step) {
        // A game may stop all its routines in any step, and the flow from one step to the next has
        // to survive that.
        StopAllRoutines();
        *steps += step;
        // One second a step lets the tests tell from the time run how far the flow has come.
        co_await Seconds{1};
    }
    Routine PrepareGame() override { return Note('1'); }
    Routine PlayIntro() override { return Note('2'); }
    Routine PlayGameCore() override { return Note('3'); }
    Routine PlayOutro() override { return Note('4'); }
    Routine ShowEnding() override { return Note('5'); }
};

MIBBO_REGISTER(FiveStepGame);

class GameHostTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The two templates differ in the game component: "Game" has one and "NoGame" has none, so
        // the second loads but has nothing to run.
        store->Put({"template", "Game"}, R"({"name": "Game", "components": [{"type": "FiveStepGame"}]})");
        store->Put({"template", "NoGame"}, R"({"name": "NoGame"})");
        for (const std::string game : {"Game", "NoGame"}) {
            store->Put(
                {"table", game + "Data"},
                R"({"type": "GameData", "fields": {"frameworkTemplateReference": ")" + game + R"("}})");
        }
        // The data exists by name, but reading it fails.
        store->Put({"table", "LostData"}, std::nullopt);
    }

    static void Host(const std::string& dataKey) {
        // The key has to be set before the scene loads, because the host takes its game from it.
        GameDataKey::DataKey = dataKey;
        Transition()->LoadLevel("GamePlayer");
        ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "GamePlayer"; }));
    }
};

TEST_F(GameHostTest, RunsTheStepsInOrderAndARestartEndsTheOldFlow) {
    Host("GameData");
    // At 1.5 seconds the second step is under way. The restart begins again at 1 and needs 5 of
    // the next 6 seconds, which gives 12 and then 12345; an old flow still running would add a 3
    // of its own.
    RunFor(1.5);
    EXPECT_EQ(*steps, "12");
    GamePlayer::Instance()->RestartGame();
    RunFor(6);
    EXPECT_EQ(*steps, "1212345");
    EXPECT_EQ(Scenes::FindAll<FiveStepGame>().size(), 1);

    Enter(kKitchen);
    EXPECT_EQ(GameDataKey::DataKey, "");
}

TEST_F(GameHostTest, TheAppCanStartInAGameAndIsNotIdleBeforeItRuns) {
    options.game = "GameData";
    Launch();
    app->Start();
    ASSERT_TRUE(RunUntil(app::IsIdle));
    // The app counts as idle once the first step has begun, and a hold on touches makes it busy
    // again.
    EXPECT_EQ(*steps, "1");
    CommonUtilities::canTouch.Hold("Reward");
    EXPECT_FALSE(app::IsIdle());
}

TEST_F(GameHostTest, AGameThatCannotStartLeadsBackToTheLastRoom) {
    Host("LostData");
    // No room has been left yet, so the living room is the fallback.
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == kLivingRoom; })) << "with no last room";
    for (const char* key : {"LostData", "NoGameData", "", "3DCooking"}) {
        // LoadLevel refuses a request while another is under way, so the way back has to be over
        // first.
        ASSERT_TRUE(Settle());
        Enter(kKitchen);
        Host(key);
        EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == kKitchen; })) << key;
    }
}

class PraiseTest : public ShellTest {
protected:
    void Ask(GameName game, float time) {
        PraiseMotionPanelCtrl::ShowPraiseMotionPanel(
            game, time, [this] { actions += "closed "; }, [this] { actions += "home "; });
    }

    static bool IsShown() { return static_cast<bool>(Scenes::Find<PraiseMotionPanel>()); }

    std::string actions;
};

TEST_F(PraiseTest, WithATimeItClosesItselfAfterItsVoiceAndAnyAd) {
    Ask(GameName::Organizing, 3);
    // The event carries its own word for the game: Organizing is logged as cleaning.
    EXPECT_THAT(TakeEvents("game_complete"), ElementsAre(R"({"gameType":"cleaning"})"));
    RunFor(3.5);
    EXPECT_TRUE(Scenes::Find("btn_next"));
    EXPECT_FALSE(Scenes::Find("btn_replay"));
    EXPECT_EQ(services::AdsManager::Instance()->GetAdCount(), 1);
    ASSERT_TRUE(RunUntil([] { return !IsShown(); }));
    EXPECT_EQ(actions, "closed ");

    // With an ad due, the panel stays past its 3 seconds. Six more seconds change nothing, and
    // "closed" comes only after btn_close is tapped.
    MakeAnAdDue();
    Ask(GameName::Tracing, 3);
    ASSERT_TRUE(RunUntil([] { return Scenes::Find("btn_close").Get(); }));
    RunFor(6);
    EXPECT_EQ(actions, "closed ");
    Tap("btn_close");
    ASSERT_TRUE(RunUntil([] { return !IsShown(); }));
    EXPECT_EQ(actions, "closed closed ");
}

TEST_F(PraiseTest, WithoutATimeItWaitsForReplayOrHome) {
    for (const char* button : {"btn_replay", "btn_home"}) {
        Ask(GameName::Camera, 0);
        RunFor(12);
        EXPECT_FALSE(Scenes::Find("btn_next"));
        Tap(button);
        EXPECT_FALSE(IsShown());
    }
    // Replay runs the same callback as closing, and home runs the other. Without a time there is
    // neither a next button nor a game_complete event.
    EXPECT_EQ(actions, "closed home ");
    EXPECT_THAT(TakeEvents("game_complete"), IsEmpty());
}

TEST_F(PraiseTest, SpeaksAndSpellsTheContentLanguage) {
    using framework::SystemLanguage;
    // Korean and Spanish have two voices, either of which may be played, while the other two have
    // one each.
    const std::tuple<SystemLanguage, const char*, const char*> kLanguages[] = {
        {SystemLanguage::Korean, "ani_prize_ko", "01.ending (pemi|tasq)_ko"},
        {SystemLanguage::Spanish, "ani_prize_es", "01.ending (pemi|tasq)_es"},
        {SystemLanguage::Japanese, "ani_prize_ja", "01.ending_ja"},
        {SystemLanguage::Portuguese, "ani_prize_pt", "01.ending_pt"}};
    for (const auto& [language, words, voice] : kLanguages) {
        framework::VelmoraLanguageManager::SetContentsLanguage(language);
        Ask(GameName::Bathe, 0);
        ASSERT_TRUE(RunUntil(IsShown));
        EXPECT_TRUE(Scenes::Find(words));
        EXPECT_FALSE(Scenes::Find("ani_prize_en"));
        EXPECT_THAT(TakeTraced("sound"), ElementsAre("praise_cheer", testing::MatchesRegex(voice)));
        // Leaving the scene takes the panel away, so the next IsShown cannot be answered by the
        // old one.
        Enter(kKitchen);
    }
}

TEST_F(PraiseTest, ARequestStillLoadingGivesWayToTheNextAndToASceneChange) {
    Enter(kKitchen);
    Ask(GameName::Bathe, 0);
    // The scene goes while the panel is still loading, so neither the panel nor a callback may
    // come after it.
    Scenes::Unload(kKitchen);
    RunFor(1);
    EXPECT_FALSE(IsShown());

    Ask(GameName::Bathe, 0);
    Ask(GameName::Bathe, 0);
    RunFor(1);
    EXPECT_EQ(Scenes::FindAll<PraiseMotionPanel>().size(), 1);
    EXPECT_EQ(actions, "");
}

TEST_F(PraiseTest, APanelThatFailsToLoadStillLetsTheGameGoOn) {
    store->Put({"template", "PraiseMotionPanel"}, std::nullopt);
    // Without a panel the callback runs straight away: closing if there was a time, home if there
    // was none.
    for (const float time : {3.f, 0.f}) {
        Ask(GameName::Tracing, time);
        RunFor(1);
    }
    EXPECT_EQ(actions, "closed home ");

    // With no action to run, it leads home by itself.
    Enter(kKitchen);
    // Leaving by a transition makes the kitchen the last room, which is where the panel leads when
    // both callbacks are empty.
    Transition()->LoadLevel("BathRoom_Ingame_Brush_Scene");
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() != kKitchen; }));
    PraiseMotionPanelCtrl::ShowPraiseMotionPanel(GameName::Brushing, 0, {}, {});
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == kKitchen; }));
}

}  // namespace
}  // namespace mibbo::shell
