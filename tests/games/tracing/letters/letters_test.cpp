#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "games/tracing/letters/game_lettering.h"
#include "games/tracing/letters/letter_board.h"
#include "games/tracing/letters/letter_game_manager.h"
#include "games/tracing/letters/letter_manager.h"
#include "games/tracing/letters/letter_ui_manager.h"
#include "games/tracing/letters/lettering_game_master.h"
#include "games/tracing/letters/lettering_line_draw_handler.h"
#include "games/tracing/letters/object_pool.h"
#include "games/tracing/letters/tracing_car_move.h"
#include "shell/games/game_player.h"
#include "support/app_test.h"

namespace mibbo::games::letters {
namespace {

class Letters : public AppTest {
protected:
    void SetUp() override {
        options.game = "LetteringShapeData";
        Launch();
        app->Start();
        ASSERT_TRUE(RunUntil([] {
            const Ref<LetterManager> letters = LetterManager::Find();
            return letters && letters->IsStartGame();
        }));
    }

    static LetterManager& Manager() { return *LetterManager::Find(); }
    static LetterGameManager& Judge() {
        return *Manager().CurrentLetter()->FindDescendant("judge")->Get<LetterGameManager>();
    }
    static SceneObject& Cursor() {
        return *Manager().CurrentLetter()->FindDescendant("LetterGameMaster/cursor");
    }
    static LetteringTracingBoardBtnManager& Board() {
        return *Scenes::Find<LetteringTracingBoardBtnManager>(Inactive::Include);
    }

    /// The board's cell, and so the template, of that letter.
    static int IndexOf(std::string_view letter) {
        const auto& cells = Board().tracingBtns;
        for (std::size_t at = 0; at < cells.size(); ++at) {
            if (cells[at]->id == letter) return static_cast<int>(at);
        }
        return -1;
    }

    /// The letter, standing with its first stroke shown and the cursor on it.
    static void Show(std::string_view letter) {
        Manager().GoToTheTracing(IndexOf(letter));
        ASSERT_TRUE(RunUntil([&] {
            const SceneObject* shown = Manager().CurrentLetter();
            return Manager().IsStartGame() && shown &&
                   shown->Name().starts_with(std::string("Letter_") + std::string(letter)) &&
                   Cursor().IsActive();
        }));
    }

    static Vec2 OnScreen(const SceneObject& object) {
        return Vec2(Camera::Main()->WorldToScreen(object.Position()));
    }

    /// The screen points of a stroke's tracing points, in order.
    static std::vector<Vec2> Stroke(int index) {
        std::vector<Vec2> points;
        for (const Ref<Collider2D>& point : Judge().colliders.at(index).tracingPoints)
            points.push_back(OnScreen(point->Object()));
        return points;
    }

    /// Draws each stroke with the cursor in turn, waiting for the next one's dots and cursor.
    void TraceAll() {
        const int strokes = static_cast<int>(Judge().colliders.size());
        for (int stroke = 0; stroke < strokes; ++stroke) {
            hand.Drag(Stroke(stroke), 0.1 * static_cast<double>(Stroke(stroke).size()));
            if (stroke + 1 < strokes) ASSERT_TRUE(RunUntil([] { return Cursor().IsActive(); }, 3));
        }
    }

    static void Swipe(Vec2 from, Vec2 to) {
        drive::Hand swiper;
        swiper.Drag({from, to}, 0.4);
        RunFor(0.3);
    }

    static Vec2 WorldOnScreen(Vec2 world) { return Vec2(Camera::Main()->WorldToScreen({world, 0})); }
};

TEST_F(Letters, TracingEveryStrokeInOrderEndsTheLetterWithItsCarAndThePraiseThenTheNextComes) {
    // Which letter a play opens with is left to chance, and the effects take turns from the road and its car:
    // the test sets them back to the road and chooses a letter of three strokes that cross.
    Manager().randomValue = 0;
    Show("A");
    TakeTraced("sound");
    TraceAll();
    EXPECT_FALSE(Cursor().IsActive());
    EXPECT_THAT(TakeTraced("sound"),
                testing::IsSupersetOf({"tool_appear", "tracec_user1", "tracec_end", "tracec_done"}));

    // A road letter's car comes from the pool and drives.
    const LetteringGameMaster& master =
        *Manager().CurrentLetter()->FindDescendant("LetterGameMaster")->Get<LetteringGameMaster>();
    EXPECT_EQ(master.particleTracingType, ParticleTracingType::Car);
    ASSERT_TRUE(RunUntil([] { return Scenes::Find("ani_tracing_toycar") != nullptr; }, 3));
    std::vector<std::string> heard;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (std::string& sound : TakeTraced("sound")) heard.push_back(std::move(sound));
            return std::ranges::count(heard, "praise_cheer") > 0;
        },
        12));
    const int before = Manager().LetterIndex();
    ASSERT_TRUE(RunUntil([&] { return Manager().LetterIndex() != before && Manager().IsStartGame(); }, 15));
    EXPECT_EQ(Manager().LetterIndex(), (before + 1) % 26);
}

// The hand's picture has its fingertip for its origin, so the hand points where it is put: at the end of the
// brush that the first letter is drawn with.
TEST_F(Letters, TheWaitingHandPutsItsFingertipOnTheTool) {
    ASSERT_TRUE(RunUntil([] { return Cursor().IsActive(); }));
    const Ref<SceneObject> guide = Scenes::Find("tracing_guide_hand", Inactive::Include);
    ASSERT_TRUE(guide);
    ASSERT_TRUE(RunUntil([&] { return guide->IsActiveSelf(); }, 5));
    const Vec3 aimed = Cursor().Position() + Judge().car_guideOffset;
    EXPECT_LT(glm::distance(Vec2(guide->FindDescendant("finger")->Position()), Vec2(aimed)), 0.1f);
}

// The car is put ahead of the driver that turns along the road; it must still be seen where the driver is, on
// the letter, all the way.
TEST_F(Letters, TheCarDrivesOnTheLettersRoad) {
    ASSERT_TRUE(RunUntil([] { return Cursor().IsActive(); }));
    TraceAll();
    ASSERT_TRUE(RunUntil([] { return Scenes::Find("ani_tracing_toycar") != nullptr; }, 3));
    const Ref<SceneObject> driver = Manager().CurrentLetter()->FindDescendant("car_driver");
    const Ref<SceneObject> car = Scenes::Find("ani_tracing_toycar")->FindChild("look");
    ASSERT_TRUE(driver && car);
    for (int step = 0; step < 6; ++step) {
        RunFor(0.4);
        EXPECT_LT(glm::distance(Vec2(car->Position()), Vec2(driver->Position())), 0.05f) << step;
    }
}

TEST_F(Letters, ReleasedOffTheStrokeTheCursorGoesBackToTheLastPointReached) {
    Show("L");
    const std::vector<Vec2> stroke = Stroke(0);
    hand.Down(stroke[0]);
    hand.Move(stroke[3], 0.4);
    const int reached = Judge().ColliderIndex();
    ASSERT_GE(reached, 4);
    // At once far to the side, past every point.
    hand.Move(stroke[3] + Vec2{300, 0}, 1.0 / 60);
    hand.Up();
    Step(2);
    EXPECT_EQ(Judge().ColliderIndex(), reached);
    EXPECT_NEAR(glm::distance(OnScreen(Cursor()), stroke[reached - 1]), 0, 1);

    // A point two or more ahead takes nothing.
    hand.Down(stroke[reached - 1]);
    hand.Move(stroke[reached + 2], 1.0 / 60);
    hand.Up();
    Step(2);
    EXPECT_EQ(Judge().ColliderIndex(), reached);
    EXPECT_NEAR(glm::distance(OnScreen(Cursor()), stroke[reached - 1]), 0, 1);
}

// Where strokes cross, a point of a later stroke is neither taken nor able to end the letter early.
TEST_F(Letters, WhereStrokesCrossOnlyTheCurrentStrokesPointsCount) {
    Show("X");
    const std::vector<Ref<Collider2D>> later = Judge().colliders[1].tracingPoints;
    for (const Ref<Collider2D>& point : later) point->Object().SetActive(true);
    hand.Drag(Stroke(0), 0.1 * static_cast<double>(Stroke(0).size()));
    EXPECT_EQ(Judge().CurrentLineDrawIndex(), 1);
    EXPECT_EQ(Judge().ColliderIndex(), 0);
    for (const Ref<Collider2D>& point : later) EXPECT_TRUE(point->IsEnabled());

    ASSERT_TRUE(RunUntil([] { return Cursor().IsActive(); }, 3));
    hand.Drag(Stroke(1), 0.1 * static_cast<double>(Stroke(1).size()));
    EXPECT_FALSE(Cursor().IsActive());
    EXPECT_TRUE(Manager()
                    .CurrentLetter()
                    ->FindDescendant("LetterGameMaster")
                    ->Get<LetteringGameMaster>()
                    ->IsEnding());
}

TEST_F(Letters, ASwipeUpOrDownChangesLetterOnlyAsOneTouchOnTheBackground) {
    Show("O");
    const int shown = Manager().LetterIndex();
    const Vec2 left = WorldOnScreen({-7, 0});

    // Within the band in the middle, nothing.
    Swipe(left + WorldOnScreen({0, -0.5f}) - WorldOnScreen({0, 0}),
          left + WorldOnScreen({0, 0.5f}) - WorldOnScreen({0, 0}));
    EXPECT_EQ(Manager().LetterIndex(), shown);

    const Vec2 low = WorldOnScreen({-7, -2.5f});
    const Vec2 high = WorldOnScreen({-7, 2.5f});
    Swipe(low, high);
    ASSERT_TRUE(RunUntil([&] { return Manager().IsStartGame(); }));
    EXPECT_EQ(Manager().LetterIndex(), (shown + 1) % 26);
    Swipe(high, low);
    ASSERT_TRUE(RunUntil([&] { return Manager().IsStartGame(); }));
    EXPECT_EQ(Manager().LetterIndex(), shown);

    // One that begins on the board's button is no swipe, nor is one whose beginning was on the letter.
    Swipe(drive::PointToTouch("board_button"), low);
    Board().Close();
    Swipe(OnScreen(Cursor()), high);
    RunFor(0.3);
    EXPECT_EQ(Manager().LetterIndex(), shown);
}

TEST_F(Letters, ABoardChoiceDuringAChangeReplacesItSoOneLetterStands) {
    Manager().GoToTheTracing(IndexOf("B"));
    Step();
    Manager().GoToTheTracing(IndexOf("C"));
    ASSERT_TRUE(RunUntil([] { return Manager().IsStartGame(); }));
    RunFor(0.5);
    EXPECT_EQ(Manager().CurrentLetter()->Parent()->ChildCount(), 1);
    EXPECT_TRUE(Manager().CurrentLetter()->Name().starts_with("Letter_C"));
}

TEST_F(Letters, EachLetterTakesTheNextEffectTypeAndItsBackground) {
    const std::vector<std::string> backgrounds{"letters_bg_night", "letters_bg_bath", "letters_bg_garden",
                                               "letters_bg_town", "letters_bg_night"};
    const Image& background = *Scenes::Find("BGCanvas/picture")->Get<Image>();
    for (const std::string& expected : backgrounds) {
        Manager().GoToTheTracing(IndexOf("E"));
        ASSERT_TRUE(RunUntil([] { return Manager().IsStartGame(); }));
        EXPECT_EQ(background.picture->Name(), expected);
    }
}

class FingerLetters : public Letters {
protected:
    static LetteringLineDrawHandler& Finger() {
        return *Manager().CurrentLetter()->FindDescendant("judge")->Get<LetteringLineDrawHandler>();
    }
    static std::vector<Vec2> StrokeOf(int index) {
        std::vector<Vec2> points;
        for (const Ref<SceneObject>& dot : Manager()
                                               .CurrentLetter()
                                               ->FindDescendant("judge")
                                               ->Get<LetterUIManager>()
                                               ->guidePointList.at(index)
                                               .points)
            points.push_back(OnScreen(*dot));
        return points;
    }
};

TEST_F(FingerLetters, DrawingTheLetterWithAFingerEndsItAndStoresIt) {
    Show("I");
    for (int stroke = 0; stroke < 3; ++stroke) {
        ASSERT_TRUE(RunUntil([] { return Cursor().IsActive(); }, 3));
        hand.Drag(StrokeOf(stroke), 0.8);
    }
    EXPECT_TRUE(Manager()
                    .CurrentLetter()
                    ->FindDescendant("LetterGameMaster")
                    ->Get<LetteringGameMaster>()
                    ->IsEnding());
    const int index = Manager().LetterIndex();
    EXPECT_EQ(StoredSettings::GetInt("AlphabetUpper" + std::to_string(index / 2)), 1);
    // The finger has been over the last star, which no stroke after it would put away.
    const SceneObject& star = *Manager()
                                   .CurrentLetter()
                                   ->FindDescendant("judge")
                                   ->Get<LetterUIManager>()
                                   ->guidePointList.at(2)
                                   .points.back();
    EXPECT_FALSE(star.FindDescendant("shape")->Get<SpriteRenderer>()->IsEnabled());
}

TEST_F(FingerLetters, OffTheLetterTheStrokeStartsOverAndANewTouchDrawsFromWhereItBegins) {
    Show("I");
    const std::vector<Vec2> stroke = StrokeOf(0);
    hand.Down(stroke[0]);
    hand.Move(stroke[3], 0.3);
    EXPECT_GT(Finger().Dots(), 0);
    EXPECT_EQ(Finger().ColliderIndex(), 4);
    hand.Up();

    // A new touch between two points, further on: nothing is drawn back to where the last one ended.
    const Vec2 further = (stroke[5] + stroke[6]) / 2.f;
    const int before = Finger().Dots();
    hand.Down(further);
    hand.Move(further + Vec2{0, -2}, 0.1);
    EXPECT_LE(Finger().Dots() - before, 2);

    // Out onto the background: the stroke's dots go and it starts over.
    hand.Move(further + Vec2{300, 0}, 0.2);
    hand.Up();
    Step(2);
    EXPECT_EQ(Finger().ColliderIndex(), 0);
    EXPECT_FALSE(Finger().ClickStarted());
}

// Each start over shows the stroke again, but its star keeps its one hop every two seconds.
TEST_F(FingerLetters, AStrokeBegunAgainKeepsItsStarHoppingOnce) {
    Show("I");
    const std::vector<Vec2> stroke = StrokeOf(0);
    for (int again = 0; again < 3; ++again) {
        RunFor(0.6);
        hand.Down(stroke[0]);
        hand.Move(stroke[0] + Vec2{300, 0}, 0.1);
        hand.Up();
    }
    const Ref<Animator> star = Manager()
                                   .CurrentLetter()
                                   ->FindDescendant("judge")
                                   ->Get<LetterUIManager>()
                                   ->guidePointList.at(0)
                                   .points.back()
                                   ->Get<Animator>();
    int hops = 0;
    float last = star->CurrentState().normalizedTime;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Step(1);
        const float now = star->CurrentState().normalizedTime;
        if (now < last) ++hops;
        last = now;
    }
    EXPECT_LE(hops, 2);
}

TEST(LetterProgress, IsStoredByTheHalvedPlaceInThePlayButForAnimals) {
    struct Case {
        int type, index;
        const char* key;
        const char* finishKey;
        int finish;
    };
    for (const Case& each :
         {Case{2, 7, "Number3", "NumberFinish", 8}, Case{2, 19, "Number9", "NumberFinish", 0},
          Case{3, 4, "Animal4", "AnimalFinish", 5}, Case{0, 51, "AlphabetUpper25", "AlphabetUpperFinish", 0},
          Case{4, 20, "Shape10", "ShapeFinish", 0}}) {
        const std::optional<LetterManager::Progress> progress =
            LetterManager::ProgressOf(each.type, each.index);
        ASSERT_TRUE(progress);
        EXPECT_EQ(progress->key, each.key);
        EXPECT_EQ(progress->finishKey, each.finishKey);
        EXPECT_EQ(progress->finish, each.finish) << each.key;
    }
    EXPECT_FALSE(LetterManager::ProgressOf(5, 3));
}

TEST_F(Letters, TheSetFindsItsClipsByNameAndNothingForAnother) {
    const Asset<LetteringData> set = shell::GamePlayer::Instance()->GameData.As<LetteringData>();
    EXPECT_EQ(set->GetAudioClip("tracec_car_se")->Name(), "tracec_car_se");
    EXPECT_EQ(set->GetAudioClip("bgm_c3")->Name(), "bgm_c3");
    EXPECT_FALSE(set->GetAudioClip("no_such_clip"));
    EXPECT_EQ(set->GetLetteringType(), "AlphabetUpper");
    EXPECT_EQ(set->GetGameTemplates().size(), set->allLetterIds.size());
}

TEST_F(Letters, StoresTheCurrentLetterAsFinished) {
    Show("D");
    Manager().SaveCompleteGameInfo();
    const int index = Manager().LetterIndex();
    EXPECT_EQ(StoredSettings::GetInt("AlphabetUpper" + std::to_string(index / 2)), 1);
    EXPECT_EQ(StoredSettings::GetInt("AlphabetUpperFinish"), index + 1);
}

}  // namespace
}  // namespace mibbo::games::letters
