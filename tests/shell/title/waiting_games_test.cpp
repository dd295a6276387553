/*
 * Plays the two small games shown during a download, bubbles and jumping, from their shipped
 * templates and with real taps. A test starts a game's flow as a routine and reads the outcome
 * from the objects on screen: the score text, the bubbles, the skater and the flowers. Stopping
 * that routine stands for the end of the download. The last test covers the player that picks a
 * game and replaces it on a retry.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/waiting/minigame_bubble.h"
#include "shell/waiting/minigame_jump.h"
#include "support/app_test.h"

namespace mibbo::shell {
namespace {

class WaitingGames : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Assets::Load<Template>("OrvSoundManager")->Instantiate();
    }

    // Puts a fresh copy of the game in the scene and starts it. The handle is the means to end the
    // flow; the game object stays.
    static RoutineHandle Play(std::string_view game) {
        const auto played = Assets::Load<Template>(game)->Instantiate().Get<BaseGameFramework>();
        return played->StartRoutine(played->StartGameFlow());
    }

    static std::string Score() { return Scenes::Find("score/count")->Get<Text>()->text; }

    static std::vector<Ref<MinigameBubbleItem>> BubblesInTheAir() {
        auto bubbles = Scenes::FindAll<MinigameBubbleItem>();
        // A bubble with its image disabled is still found in the scene, so the image, not the
        // object, tells whether it is aloft.
        std::erase_if(bubbles, [](const Ref<MinigameBubbleItem>& bubble) {
            return !bubble->Object().Get<Image>()->IsEnabled();
        });
        return bubbles;
    }

    static Vec2 Skater() { return Scenes::Find<MinigameJumpPlayer>()->GetRect().AnchoredPosition(); }

    static bool IsFlowerAhead(float distance) {
        return std::ranges::any_of(Scenes::FindAll<MinigameJumpObstacle>(), [&](const auto& flower) {
            // Flowers already scored are left out because they lie behind the skater, where the
            // difference is negative and would pass for any distance.
            return !flower->scored && flower->Position().x - Skater().x < distance;
        });
    }
};

TEST_F(WaitingGames, BubblesAreCappedCountedWhenPoppedAndDriftAwayAfterTheStop) {
    // The shipped pauses leave a few bubbles aloft; the cap shows when they come as often as they may.
    auto& game = *Assets::Load<Template>("waiting_bubbles")->Instantiate().Get<MinigameBubble>();
    FieldReader reader;
    for (const auto& [name, seconds] : {std::pair{"spawnIntervalMin", 0.25}, {"spawnIntervalMax", 0.7}}) {
        const FieldInfo& pause = *game.Type().FindField(name);
        pause.type->read(pause.locate(game.Whole()), seconds, reader);
    }
    const RoutineHandle flow = game.StartRoutine(game.StartGameFlow());
    std::size_t most = 0;
    // At pauses of at most 0.7 s, 20 s bring well over 12 bubbles, so a peak of exactly 12 shows
    // that the cap is both reached and kept.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        Step();
        most = std::max(most, BubblesInTheAir().size());
    }
    EXPECT_EQ(most, 12u);
    EXPECT_EQ(Score(), "0");

    // With the flow stopped no new bubbles come, but those aloft can still be popped and counted.
    flow.Stop();
    const auto bubbles = BubblesInTheAir();
    // Positions are measured from the middle of the area, so the smallest height, up or down,
    // picks the bubble furthest from the edges, where a tap is sure to land.
    const auto nearest = std::ranges::min(
        bubbles, {}, [](const auto& bubble) { return std::abs(bubble->GetRect().AnchoredPosition().y); });
    hand.Tap(nearest->GetRect().ScreenRect().Center());
    EXPECT_EQ(Score(), "1");
    EXPECT_TRUE(RunUntil([] { return BubblesInTheAir().empty(); }));
    // Bubbles that drift away do not score; the one point is from the tap.
    EXPECT_EQ(Score(), "1");
}

TEST_F(WaitingGames, ABubbleFadesInWhileItRisesClearOfTheLowerEdge) {
    const RoutineHandle flow = Play("waiting_bubbles");
    ASSERT_TRUE(RunUntil([] { return !BubblesInTheAir().empty(); }));
    const Ref<MinigameBubbleItem> bubble = BubblesInTheAir().front();
    const auto alpha = [&] { return bubble->Object().Get<Image>()->color.a; };
    const float areaHeight = Scenes::Find("spawnArea")->Get<UiRect>()->Size().y;
    // Above the area's lower edge.
    const auto bottom = [&] {
        // The position is that of the bubble's middle, measured from the area's middle. In an area
        // 1000 high, a bubble of 100 at -550 has its bottom at -550 - 50 + 500 = -100.
        UiRect& rect = bubble->GetRect();
        return rect.AnchoredPosition().y - rect.Size().y / 2 + areaHeight / 2;
    };
    // It starts almost its whole height below the edge and nearly transparent, so it does not pop
    // into view.
    EXPECT_LT(bottom(), -bubble->GetRect().Size().y * 0.9f);
    EXPECT_LT(alpha(), 0.1f);
    float before = alpha();
    while (bottom() < 0) {
        Step();
        EXPECT_GE(alpha(), before);
        before = alpha();
    }
    EXPECT_NEAR(alpha(), 0.7f, 0.02f);
    RunFor(0.5);
    // The fade stops at 0.7 rather than going on to full opacity.
    EXPECT_FLOAT_EQ(alpha(), 0.7f);
    flow.Stop();
}

TEST_F(WaitingGames, OneJumpAtATimeClearsAFlowerAndScores) {
    Play("waiting_jump");
    ASSERT_TRUE(RunUntil([] { return IsFlowerAhead(300); }));
    EXPECT_EQ(Score(), "00");
    const float ground = Skater().y;
    hand.Tap({600, 400});
    RunFor(0.2);
    // This tap comes in mid-air and must change nothing; a second jump would lift the peak above
    // 340 or delay the landing.
    hand.Tap({600, 400});
    float peak = ground;
    // The comma notes the peak in every frame before testing for the landing. The exact comparison
    // works only because landing puts the skater back at precisely the starting height.
    ASSERT_TRUE(RunUntil([&] { return peak = std::max(peak, Skater().y), Skater().y == ground; }, 1.3));
    EXPECT_NEAR(peak - ground, 340, 10);
    EXPECT_EQ(Score(), "01");
}

TEST_F(WaitingGames, ABumpFreezesEverythingUntilRestartAndTakesTheTappingHandAway) {
    Play("waiting_jump");
    ASSERT_TRUE(Scenes::Find("hint"));
    // Nobody jumps, so the skater runs into the first flower and the replay button appears.
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find("btn_replay")); }));
    Step(2);
    EXPECT_FALSE(Scenes::Find("hint"));
    const auto places = [] {
        std::vector<Vec3> all;
        for (const char* name : {"JumpPlayer", "Obstacle", "Cloud", "hill_1"})
            all.push_back(Scenes::Find(name)->Position());
        return all;
    };
    const auto frozen = places();
    // A tap away from the button must neither make the skater jump nor restart the game.
    hand.Tap({100, 400});
    RunFor(1);
    EXPECT_EQ(places(), frozen);

    Tap("btn_replay");
    Step(3);
    EXPECT_FALSE(Scenes::Find("btn_replay"));
    EXPECT_FALSE(Scenes::Find("Obstacle"));
    EXPECT_TRUE(RunUntil([] { return bool(Scenes::Find("Obstacle")); }, 2.2));
}

TEST_F(WaitingGames, TheTappingHandAsksForAJumpOnlyWhileAJumpWouldAnswer) {
    const auto game = Assets::Load<Template>("waiting_jump")->Instantiate().Get<BaseGameFramework>();
    // Both rounds use the same game object. In the first the hint goes because the flow stops, in
    // the second because of the jump, and the second also shows that a new play brings it back.
    for (const bool jump : {false, true}) {
        const RoutineHandle flow = game->StartRoutine(game->StartGameFlow());
        Step(3);
        ASSERT_TRUE(Scenes::Find("hint")) << "a new play shows it again";
        if (jump) {
            hand.Tap({600, 400});
            Step(2);
            EXPECT_FALSE(Scenes::Find("hint"));
        }
        flow.Stop();
        Step(2);
        EXPECT_FALSE(Scenes::Find("hint")) << "the download has ended and taps do nothing";
    }
}

TEST_F(WaitingGames, ARetryLeavesOneGameOnScreen) {
    SceneObject& shelf = SceneObject::Create("shelf");
    // The shelf is switched off before the template is built on it, so that nothing of the
    // download step runs. Only the player is then taken out and switched on.
    shelf.SetActive(false);
    Assets::Load<Template>("download_step")->Instantiate(&shelf);
    // The player sits under an inactive parent, so the search has to include inactive objects.
    const auto player = shelf.GetInChildren<MinigamePlayer>(Inactive::Include);
    player->Object().SetParent(nullptr);
    player->Object().SetActive(true);
    std::set<std::string> seen;
    for (int retry = 0; retry < 10; ++retry) {
        player->StartMinigame();
        Step(5);
        const auto showing = Scenes::FindAll<BaseGameFramework>();
        ASSERT_EQ(showing.size(), 1u);
        EXPECT_LE(Scenes::FindAll<MinigameJumpPlayer>().size(), 1u);
        seen.insert(showing.front()->Object().Name());
    }
    // Ten tries bring up both games; the random seed is fixed, so the picks are the same on each
    // run.
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace mibbo::shell
