/*
 * Tests the cooking game from its single rules up to a whole meal. The first tests call the code
 * for cuts, screens, seasoning, reactions and pouring directly, with small inputs. The CookingGame
 * fixture launches the app and plays by touch through the steps in their order: shelf, cutting,
 * vessel, cooking, dish, pouring and eating. Its helpers build on one another, so a test of a late
 * step first plays the earlier ones. Touches are aimed by projecting world positions through the
 * camera, which is why the helpers wait for it to settle. Where a test needs an exact moment, it
 * calls a method or sends a message instead of touching.
 */
#include <gmock/gmock.h>

#include "drive/targets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/messages/msg.h"
#include "games/cooking/camera_move_mgr.h"
#include "games/cooking/condiments.h"
#include "games/cooking/container_ctrl.h"
#include "games/cooking/container_tool.h"
#include "games/cooking/cooking_characters.h"
#include "games/cooking/cooking_game_data.h"
#include "games/cooking/cooking_game_framework.h"
#include "games/cooking/cooking_vessels.h"
#include "games/cooking/cutting_board_ctrl.h"
#include "games/cooking/ingredient_ctrl.h"
#include "games/cooking/ingredient_shelf.h"
#include "games/cooking/knife_ctrl.h"
#include "games/cooking/pan.h"
#include "support/app_test.h"

namespace mibbo::games::cooking {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(CookingData, ACutIsLookedUpWithoutItsSide) {
    CookingGameData data;
    data.ingredientCutDatas = {
        {.ingredientId = ""},
        {.ingredientId = "carrot", .root = {{._path = "carrot.cut1"}, {._path = "carrot.cut1.L.cut2"}}},
        {.ingredientId = "carrot", .totalCutNum = 9}};
    // The last piece of the path, the side, is dropped before the search: "carrot.cut1.R" becomes
    // "carrot.cut1", the first node.
    EXPECT_EQ(data.GetCutNodeByPath("carrot", "carrot.cut1.R"), &data.ingredientCutDatas[1].root[0]);
    EXPECT_EQ(data.GetCutNodeByPath("carrot", "carrot.cut1.L.cut2.L"), &data.ingredientCutDatas[1].root[1]);
    // A path without a side loses its cut instead: "carrot.cut1" becomes "carrot", which is no
    // node.
    EXPECT_EQ(data.GetCutNodeByPath("carrot", "carrot.cut1"), nullptr)
        << "no dot is dropped from a whole path";
    EXPECT_EQ(data.GetCutNodeByPath("carrot", "carrot"), nullptr);
    // The second carrot entry has 9 here, so the default of 0 shows that the first was found.
    EXPECT_EQ(data.GetIngredientCutDataById("carrot")->totalCutNum, 0) << "the first of two wins";
    // There is an entry with an empty id, yet an empty id finds nothing.
    EXPECT_EQ(data.GetIngredientCutDataById(""), nullptr);
    EXPECT_EQ(data.GetIngredientCutDataById("lemon"), nullptr);
}

TEST(CookingCamera, EachScreenFramesAsItsKind) {
    struct Case {
        IVec2 screen;
        bool tablet, tall, phone;
    };
    // The kinds go by the ratio of the sides and not by size: 2048 x 1536 and 1024 x 768 are both
    // 1.33, and 1920 x 1080 and 1280 x 720 are both 1.78. At 2.22, 2400 x 1080 is the tall one.
    // 1920 x 1200, at 1.6, is none of the three, so a caller needs an answer for that too.
    for (const Case& each :
         {Case{{2048, 1536}, true, false, false}, Case{{1024, 768}, true, false, false},
          Case{{2400, 1080}, false, true, false}, Case{{1920, 1080}, false, false, true},
          Case{{1920, 1200}, false, false, false}, Case{{1280, 720}, false, false, true}}) {
        EXPECT_EQ(ViewTool::IsIpadScale(each.screen), each.tablet) << each.screen.x << "x" << each.screen.y;
        EXPECT_EQ(ViewTool::IsIphoneXScale(each.screen), each.tall) << each.screen.x << "x" << each.screen.y;
        EXPECT_EQ(ViewTool::IsIphoneScale(each.screen), each.phone) << each.screen.x << "x" << each.screen.y;
    }
}

TEST(Condiments, TheRecordCountsEachKindOnceAndKeepsTheLastOfEachPriority) {
    CondimentMgr record;
    for (const CondimentType type :
         {CondimentType::Salt, CondimentType::SoySauce, CondimentType::Pepper, CondimentType::SoySauce,
          CondimentType::ChiliSauce, CondimentType::SoySauce})
        record.AddUseCondimentData(type);
    // Kinds stay in the order of their first use; the later soy sauces raise its count to 3 where
    // it stands.
    EXPECT_THAT(record.useCondimentDataList, ElementsAre(UseCondimentData{CondimentType::Salt, 1},
                                                         UseCondimentData{CondimentType::SoySauce, 3},
                                                         UseCondimentData{CondimentType::Pepper, 1},
                                                         UseCondimentData{CondimentType::ChiliSauce, 1}));
    // Soy sauce came again after the chili, so it is the last of the high priority. Pepper is the
    // last of the low one, although sauces followed it.
    EXPECT_EQ(record.lastHighPriorityCondimentType, CondimentType::SoySauce);
    EXPECT_EQ(record.lastLowPriorityCondimentType, CondimentType::Pepper);
    record.ClearUseCondimentData();
    EXPECT_TRUE(record.useCondimentDataList.empty());
    EXPECT_EQ(record.lastHighPriorityCondimentType, CondimentType::SoySauce) << "the last used stay";

    CondimentMgr salty;
    salty.AddUseCondimentData(CondimentType::Salt);
    // Salt has low priority, so with nothing else used the high one stays empty. A reader has to
    // check before using it.
    EXPECT_FALSE(salty.lastHighPriorityCondimentType);
}

TEST(Eater, TheStrongestSauceThenTheSourOrHotVegetableThenMuchSaltDecidesTheTaste) {
    using enum CondimentType;
    struct Case {
        std::vector<CondimentType> uses;
        std::vector<std::string> eaten;
        int spoonfuls;
        std::string_view animation;
    };
    // Each row sets two possible reasons against each other or tests a limit. One cheese outweighs
    // both three salts and a lemon; the red pepper outweighs three uses of ground pepper. With
    // only a potato eaten, three salts followed by three peppers give the pepper's reaction, as
    // pepper was used last.
    const Case cases[] = {
        {{Cheese, Salt}, {"carrot"}, 0, "ch_baby_nothing_dish"},  // nothing eaten, whatever was seasoned
        {{}, {"carrot"}, 1, "ch_baby_nothing_sauce"},
        {{}, {"carrot", "redpepper", "lemon"}, 2, "ch_baby_lemon"},
        {{Salt, Salt}, {"lemon"}, 1, "ch_baby_lemon"},
        {{Salt, Salt, Salt}, {"carrot"}, 1, "ch_baby_reaction_salt"},
        {{Salt, Salt}, {"carrot"}, 1, "ch_baby_nothing_sauce"},  // salt counts only from three uses
        {{Salt, Salt, Salt, Cheese}, {"lemon"}, 3, "ch_baby_reaction_cheese"},
        {{ChiliSauce, Cheese}, {"carrot"}, 1, "ch_baby_reaction_cheese"},  // the last strong one wins
        {{Cheese, ChiliSauce}, {"carrot"}, 1, "ch_baby_reaction_hotsauce"},
        {{Salt, Salt, Salt, Pepper, Pepper, Pepper}, {"redpepper"}, 1, "ch_baby_pepper"},
        {{Salt, Salt, Salt, Pepper, Pepper, Pepper}, {"potato"}, 1, "ch_baby_reaction_pepper"},
    };
    for (const Case& each : cases) {
        CondimentMgr record;
        // The uses are replayed one by one in their order, because the last strong sauce decides:
        // the two rows with cheese and chili differ in nothing else.
        for (const CondimentType use : each.uses) record.AddUseCondimentData(use);
        EXPECT_EQ(ChooseReaction(each.spoonfuls, each.eaten, record).animation, each.animation)
            << testing::PrintToString(each.eaten) << " after " << each.uses.size() << " uses";
    }
}

using Pouring = EngineTest;

TEST_F(Pouring, PiecesLeaveInAboutThreeGroupsInTheirOrder) {
    const auto sizes = [](int pieces) {
        std::vector<Ref<IngredientCtrl>> listed;
        for (int i = 0; i < pieces; ++i)
            listed.emplace_back(&SceneObject::Create("piece").Add<IngredientCtrl>());
        std::vector<std::size_t> counts;
        // The size of a group is the number of pieces divided by three and rounded up; the last
        // group takes what is left. Ten pieces give groups of 4, 4 and 2, while four give groups
        // of 2 and so just two of them.
        for (const auto& group : Pan::CreatePourGroups(listed, 3)) counts.push_back(group.size());
        return counts;
    };
    EXPECT_THAT(sizes(3), ElementsAre(1, 1, 1));
    EXPECT_THAT(sizes(4), ElementsAre(2, 2));
    EXPECT_THAT(sizes(5), ElementsAre(2, 2, 1));
    EXPECT_THAT(sizes(10), ElementsAre(4, 4, 2));
    EXPECT_THAT(sizes(0), ElementsAre());
}

class CookingGame : public AppTest {
protected:
    void SetUp() override {
        options.game = "CookingGameData";
        Launch();
        app->Start();
        // Waits for the game object alone. The greeting is still to come, so a test that needs the
        // shelf has to call AwaitShelf first.
        ASSERT_TRUE(RunUntil([] { return CookingGameFramework::Instance() != nullptr; }));
    }

    static CookingGameFramework& Game() { return *CookingGameFramework::Instance(); }
    static CuttingBoardCtrl& Board() { return *Game().cuttingBoardCtrl; }
    static bool Shown(std::string_view name) {
        // An object that does not exist counts as not shown, so this can be polled before the
        // object has been made.
        const Ref<SceneObject> object = Scenes::Find(name, Inactive::Include);
        return object && object->IsActive();
    }

    void AwaitShelf() {
        ASSERT_TRUE(RunUntil([] { return Shown("ingredient_panel"); }));
        RunFor(1.5);  // its pictures come in the next frame, and the camera turns to the board
    }

    static Vec2 CellOf(std::string_view id) {
        for (const Ref<IngredientCellView>& cell : Scenes::FindAll<IngredientCellView>()) {
            if (cell->data.id == id) return cell->Object().Get<UiRect>()->ScreenRect().Center();
        }
        // A fatal assertion cannot be used in a function that returns a value. The test is marked
        // as failed and goes on with a touch at the corner.
        ADD_FAILURE() << "no picture of " << id << " in sight";
        return Vec2{0};
    }

    /// Holds a picture of the shelf still, and waits for the vegetable to land.
    void Pick(std::string_view id) {
        hand.Down(CellOf(id));
        RunFor(0.4);
        hand.Up();
        RunFor(1.5);
    }

    void StartCutting() {
        AwaitShelf();
        // Picks a single vegetable, so tests that start here can count on exactly one piece on the
        // board.
        Pick("eggplant");
        Tap("btn_finish_select");
        ASSERT_TRUE(RunUntil([] { return Shown("btn_finish_cut"); }));
        RunFor(1.5);  // the camera settles over the board
    }

    static std::vector<std::string> PieceNames() {
        std::vector<std::string> names;
        for (const Ref<IngredientCtrl>& piece : Board().Ingredients())
            names.push_back(piece->Object().Name());
        return names;
    }

    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }

    /// Cuts, then takes the stew pot the moment it can be touched.
    /// On to cooking in the stew pot, the pieces pushed in.
    void CookInThePot() {
        // The pieces are still on the board when this returns; the push of the knife along z then
        // tips them into the pot. The Next button of the cooking step is the sign that they have
        // gone in.
        ChoosePotAtOnce();
        KnifeCtrl& knife = *Board().knifeCtrl;
        const Vec3 at = knife.Object().Position();
        hand.Drag({OnScreen(at), OnScreen(at + Vec3{0, 0, 0.3f})}, 0.6);
        ASSERT_TRUE(RunUntil([] { return Shown("btn_finish_cook"); }, 5));
    }

    /// Cooked in the pot, served in the first bowl and poured, by touch; diced first when asked.
    void PourIntoABowl(bool diced) {
        StartCutting();
        for (int chop = 0; diced && chop < 3; ++chop) {
            const std::vector<Ref<IngredientCtrl>> pieces = Board().Ingredients();
            // Takes the least cut piece each time: the whole eggplant, then one half, then the
            // other. The cuts are thus spread over the vegetable, and there are enough pieces for
            // several spoonfuls.
            Chop(**std::ranges::min_element(
                pieces, {}, [](const Ref<IngredientCtrl>& piece) { return piece->curCutIndex; }));
        }
        Tap("btn_finish_cut");
        RunFor(0.2);
        Tap("choice_pot");
        RunFor(1.5);
        // Read after the wait, when the board and the knife have come to rest beside the vessel;
        // an earlier position would put the finger beside the knife.
        const Vec3 knife = Board().knifeCtrl->Object().Position();
        hand.Drag({OnScreen(knife), OnScreen(knife + Vec3{0, 0, 0.3f})}, 0.6);
        ASSERT_TRUE(RunUntil([] { return Shown("btn_finish_cook"); }, 5));
        Tap("btn_finish_cook");
        RunFor(1.5);
        const std::vector<Ref<ContainerCellView>> dishes = Scenes::FindAll<ContainerCellView>();
        ASSERT_FALSE(dishes.empty());
        hand.Tap(dishes.front()->Object().Get<UiRect>()->ScreenRect().Center());
        ASSERT_TRUE(RunUntil([] { return Shown("btn_finish_dish"); }, 3));
        Tap("btn_finish_dish");
        RunFor(1.5);
        CookingPot& pot = *Game().cookingPotCtrl;
        const Vec3 at = pot.Object().Position();
        hand.Down(OnScreen(at));
        hand.Move(OnScreen(at + Vec3{0, 0, 1}), 0.6);
        // The finger stays down while the groups of pieces fall one after another; the pot is let
        // go only when they have had time to leave.
        RunFor(4);
        hand.Up();
    }

    void ChoosePotAtOnce() {
        StartCutting();
        Tap("btn_finish_cut");
        // Much shorter than the 1.5 seconds waited elsewhere, so the vessel is chosen while the
        // board is still sliding aside.
        RunFor(0.2);
        Tap("choice_pot");
        RunFor(1.5);
    }

    /// A tap where the finger finds that piece: the knife glides there and chops.
    void Chop(const IngredientCtrl& piece) {
        // Uses the piece's own camera, the one its touches are judged by, and not the main one
        // that OnScreen uses.
        hand.Tap(piece.targetCamera->WorldToScreen(piece.Object().Position()));
        RunFor(0.8);
    }
};

TEST_F(CookingGame, TheGreetingOpensTheShelfAndAHeldPictureDropsItsVegetableOnTheBoard) {
    AwaitShelf();
    EXPECT_FALSE(Shown("cook_mibbo"));
    // Next is offered only once there is something on the board.
    EXPECT_FALSE(Shown("btn_finish_select"));
    EXPECT_TRUE(Board().Ingredients().empty());

    Pick("redpepper");
    ASSERT_EQ(Board().Ingredients().size(), 1u);
    EXPECT_EQ(Board().Ingredients()[0]->ingredientId, "redpepper");
    EXPECT_TRUE(Shown("btn_finish_select"));

    // A tap let go at once still makes one; a finger that moves scrolls instead.
    hand.Tap(CellOf("lemon"));
    RunFor(1.5);
    EXPECT_EQ(Board().Ingredients().size(), 2u);
    const Vec2 potato = CellOf("potato");
    // The finger leaves its place within a tenth of a second, before the press can count as a
    // hold. Staying down for another half second must not turn the scroll into a pick.
    hand.Down(potato);
    hand.Move(potato + Vec2{40, 0}, 0.1);
    RunFor(0.5);
    hand.Up();
    RunFor(1.5);
    EXPECT_EQ(Board().Ingredients().size(), 2u);
    EXPECT_EQ(Game().GameState(), CookingGameState::step1_ingredient_select);
}

TEST_F(CookingGame, TapsChopAVegetableInHalvesTwiceAndThenIntoDiceThatCutNoMore) {
    StartCutting();
    EXPECT_EQ(Game().GameState(), CookingGameState::step2_cutting);
    ASSERT_EQ(Board().Ingredients().size(), 1u);
    const Ref<IngredientCtrl> whole = Board().Ingredients()[0];
    EXPECT_TRUE(whole->headObj);
    Chop(*whole);
    EXPECT_THAT(PieceNames(), UnorderedElementsAre("eggplant.cut1.L", "eggplant.cut1.R"));
    for (const Ref<IngredientCtrl>& half : Board().Ingredients()) {
        // The index rises with the cuts: 2 for halves, 3 after the second cut and 4 for dice.
        EXPECT_EQ(half->curCutIndex, 2);
        const Ref<MeshRenderer> renderer = half->Object().Get<MeshRenderer>();
        // The last submesh is the face the knife made, and it has to show the inside of the
        // vegetable and not its skin.
        const Material& face = renderer->MaterialOf(renderer->subMeshMaterials.size() - 1);
        ASSERT_TRUE(face.picture);
        EXPECT_EQ(face.picture->Name(), "eggplant_inside");
    }

    Chop(*Board().Ingredients()[0]);
    // A copy of the list. The iterator found next points into it and stays valid while the
    // following chop changes the board's own list.
    const std::vector<Ref<IngredientCtrl>> thirds = Board().Ingredients();
    EXPECT_EQ(thirds.size(), 3u);
    const auto quarter = std::ranges::find_if(
        thirds, [](const Ref<IngredientCtrl>& piece) { return piece->curCutIndex == 3; });
    ASSERT_NE(quarter, thirds.end());
    // The name records how the piece came about, for example eggplant.cut1.L.cut2.R. It has the
    // form of path that GetCutNodeByPath looks up, so changing the names would break the search
    // for the next cut.
    EXPECT_THAT((*quarter)->Object().Name(), testing::StartsWith("eggplant.cut1."));
    EXPECT_THAT((*quarter)->Object().Name(), testing::ContainsRegex(R"(\.cut2\.[LR]$)"));

    const std::size_t before = Board().Ingredients().size();
    Chop(**quarter);
    const std::vector<Ref<IngredientCtrl>> now = Board().Ingredients();
    const auto dice =
        std::ranges::count_if(now, [](const Ref<IngredientCtrl>& piece) { return piece->curCutIndex == 4; });
    EXPECT_EQ(dice, 6);
    // The piece that was cut leaves the list and six dice take its place, so three pieces become 3
    // - 1 + 6 = 8.
    EXPECT_EQ(now.size(), before - 1 + 6);

    // Every third chop makes the Next button glow; the dice are not cut again.
    EXPECT_TRUE(Shown("cut_glow"));
    const Ref<IngredientCtrl> die =
        *std::ranges::find_if(now, [](const Ref<IngredientCtrl>& piece) { return piece->curCutIndex == 4; });
    const int chops = Game().cuttingBoardCtrl->knifeCtrl->CutCount();
    Chop(*die);
    // The knife still comes down and counts the chop; what stays the same is the number of pieces.
    EXPECT_EQ(Game().cuttingBoardCtrl->knifeCtrl->CutCount(), chops + 1);
    EXPECT_EQ(Board().Ingredients().size(), now.size());
}

TEST_F(CookingGame, ADragEndsOnceItsFingerLiftsWhateverTheOthersDo) {
    AwaitShelf();
    Pick("eggplant");
    RunFor(1);
    const Ref<IngredientCtrl> piece = Board().Ingredients().at(0);
    const Vec2 at = piece->targetCamera->WorldToScreen(piece->Object().Position());
    hand.Down(at);
    // A move of 12 pixels is enough to begin a drag, which the next line makes sure of before the
    // second finger arrives.
    hand.Move(at + Vec2{0, 12}, 0.1);
    ASSERT_TRUE(piece->IsDragging());
    hand.Down(at + Vec2{300, 0}, 1);
    // The finger that began the drag lifts while the other is still down. The drag must follow its
    // own finger, or the piece would hang in the air until both had gone.
    hand.Up(0);
    RunFor(0.2);
    EXPECT_FALSE(piece->IsDragging());
    hand.Up(1);
    RunFor(1);
    EXPECT_THAT(Board().Ingredients(), ElementsAre(piece)) << "dropped back on the board";
}

TEST_F(CookingGame, AfterCuttingTheBoardGoesAsideAndATapChoosesTheVessel) {
    StartCutting();
    Tap("btn_finish_cut");
    RunFor(1.5);
    EXPECT_FALSE(Shown("pr_chopboard_v01"));
    EXPECT_TRUE(Shown("cook_mibbo"));
    EXPECT_TRUE(Shown("cook_dad"));
    ASSERT_TRUE(Shown("pot_choice"));
    Tap("choice_pan");
    ASSERT_TRUE(RunUntil([] { return !Shown("pot_choice"); }, 2));
    EXPECT_EQ(Game().GameState(), CookingGameState::step3_frying);
    EXPECT_EQ(Game().CurrentPotType(), PotType::FryingPan);
    EXPECT_TRUE(Shown("frying_pan"));
    EXPECT_FALSE(Shown("stew_pot"));
}

TEST_F(CookingGame, AVesselChosenWhileTheBoardSlidesAsideStillGetsTheBoardBesideIt) {
    ChoosePotAtOnce();
    ASSERT_EQ(Game().GameState(), CookingGameState::step3_boiling);
    // Waits until the slide aside, begun before the vessel was chosen, would have ended. Hiding
    // the board at its end would leave no way to push the pieces in.
    RunFor(1);
    EXPECT_TRUE(Shown("pr_chopboard_v01")) << "the slide aside would have hidden it";
    EXPECT_LT(glm::distance(Board().Object().Position(), Scenes::Find("board_by_vessel")->Position()), 0.01f);
    EXPECT_TRUE(Shown("kitchenknife"));
}

TEST_F(CookingGame, ThePiecesGatheredBesideTheVesselLieClearOfOneAnother) {
    AwaitShelf();
    for (const char* id : {"eggplant", "lemon", "potato"}) Pick(id);
    Tap("btn_finish_select");
    ASSERT_TRUE(RunUntil([] { return Shown("btn_finish_cut"); }));
    RunFor(1.5);
    // Three vegetables with one of them halved make the four pieces counted below.
    Chop(*Board().Ingredients()[0]);
    Tap("btn_finish_cut");
    RunFor(1.5);
    Tap("choice_pot");
    RunFor(1.5);
    const std::vector<Ref<IngredientCtrl>> pieces = Board().Ingredients();
    ASSERT_EQ(pieces.size(), 4u);
    // The marker in the middle of the board gives the height of its surface; no piece may reach
    // below it.
    const float surface = Board().centerPos->Position().y;
    // Their bounds, less a margin: the corners of boxes round turned pieces may cross where the pieces do
    // not.
    const auto core = [](const IngredientCtrl& piece) {
        const Bounds& whole = piece._collider->WorldBounds();
        // Each box loses 0.03 on every side, so two pieces may overlap by up to 0.06 along an axis
        // before it counts as lying inside one another.
        return Bounds{whole.min + 0.03f, whole.max - 0.03f};
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_GE(pieces[i]->_collider->WorldBounds().min.y, surface)
            << pieces[i]->Object().Name() << " sinks into the board";
        // Starts after i, so each pair is compared once and no piece is compared with itself.
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            EXPECT_FALSE(core(*pieces[i]).Overlaps(core(*pieces[j])))
                << pieces[i]->Object().Name() << " lies inside " << pieces[j]->Object().Name();
        }
    }
}

TEST_F(CookingGame, TheKnifePushedPastItsLineTipsEveryPieceIntoThePotAndCookingBegins) {
    ChoosePotAtOnce();
    const std::size_t pieces = Board().Ingredients().size();
    ASSERT_GT(pieces, 0u);
    KnifeCtrl& knife = *Board().knifeCtrl;
    const Vec3 at = knife.Object().Position();
    // Pulled back first: it stays on its line. Then pushed towards the pot.
    hand.Drag({OnScreen(at), OnScreen(at - Vec3{0, 0, 0.3f})}, 0.4);
    // The knife rests on a line at z = 15 and cannot be pulled behind it; the last thousandth
    // allows for rounding.
    EXPECT_GE(knife.Object().Position().z, 14.999f);
    EXPECT_NEAR(knife.Object().Position().x, at.x, 0.001f) << "it moves only along z";
    EXPECT_FALSE(Shown("btn_finish_cook"));
    // The knife's position is read again for the start of the drag, as the first one may have
    // moved it.
    hand.Drag({OnScreen(knife.Object().Position()), OnScreen(at + Vec3{0, 0, 0.3f})}, 0.6);
    ASSERT_TRUE(RunUntil([] { return Shown("btn_finish_cook"); }, 5));
    CookingPot& pot = *Game().cookingPotCtrl;
    EXPECT_EQ(pot.Ingredients().size(), pieces);
    EXPECT_TRUE(Board().Ingredients().empty());
    // Being in the pot's list is not enough. The pieces must also hang under its parent object, so
    // that they move and vanish with the pot.
    for (const Ref<IngredientCtrl>& piece : pot.Ingredients())
        EXPECT_TRUE(piece->Object().IsWithin(*pot.ingredientParent));
    RunFor(1);
    EXPECT_FALSE(Shown("pr_chopboard_v01"));
    EXPECT_TRUE(Shown("ladle"));

    // The ladle goes round with the finger but never leaves the pot.
    const Vec2 middle = OnScreen(pot.potCenter->Position());
    hand.Down(middle);
    // Forty steps of 0.4 radians take the finger about two and a half times round a circle of 300
    // pixels, in about two thirds of a second.
    for (int step = 0; step < 40; ++step)
        hand.Move(middle + Vec2{std::cos(step * 0.4f), std::sin(step * 0.4f)} * 300.f, 1 / 60.);
    // Asked while the finger is down, since lifting it ends the stirring.
    EXPECT_TRUE(pot.IsStirring());
    hand.Up();
    const Vec3 ladle = Scenes::Find("ladle")->Position() - pot.potCenter->Position();
    // Only x and z are measured: the ladle is kept within 0.14 of the middle of the pot, and its
    // height does not matter here.
    EXPECT_LE(glm::length(Vec2{ladle.x, ladle.z}), 0.14f + 0.001f);
    EXPECT_FALSE(pot.IsStirring());
}

TEST_F(CookingGame, ASauceCountsAndColoursThePotOnlyWhileItCooksAndOnceAPour) {
    AwaitShelf();
    Condiment& soy = *Scenes::Find("condiment_soy", Inactive::Include)->Get<Condiment>();
    soy.Click();
    // Long enough for a whole pour, so a sauce that was counted at its end would have been counted
    // by now.
    RunFor(3.5);
    EXPECT_TRUE(Game().condimentMgr->useCondimentDataList.empty()) << "not before cooking";

    CookInThePot();
    CookingPot& pot = *Game().cookingPotCtrl;
    const Color water = pot.WaterColor();
    soy.Click();
    RunFor(0.3);
    soy.Click();  // still pouring: not taken
    RunFor(3.5);
    // The click made 0.3 seconds into the pour added nothing, so the count is 1 and not 2.
    EXPECT_THAT(Game().condimentMgr->useCondimentDataList,
                ElementsAre(UseCondimentData{CondimentType::SoySauce, 1}));
    EXPECT_NE(pot.WaterColor(), water);
    // When the pour is over the water has exactly the colour of the sauce, not a mixture with what
    // it was before.
    EXPECT_EQ(pot.WaterColor(), soy._color);
    for (const Ref<IngredientCtrl>& piece : pot.Ingredients())
        EXPECT_EQ(piece->Object().GetInChildren<MeshRenderer>()->material.tint, soy._color);

    // Salt tints nothing; after Next no sauce is taken.
    Condiment& salt = *Scenes::Find("condiment_salt", Inactive::Include)->Get<Condiment>();
    salt.Click();
    RunFor(3.5);
    EXPECT_EQ(pot.WaterColor(), soy._color);
    Tap("btn_finish_cook");
    EXPECT_EQ(Game().GameState(), CookingGameState::step4_plate_select);
    Scenes::Find("condiment_chili", Inactive::Include)->Get<Condiment>()->Click();
    RunFor(3.5);
    // Soy sauce and salt are the two kinds; the chili clicked after Next is missing.
    EXPECT_EQ(Game().condimentMgr->useCondimentDataList.size(), 2u);
}

TEST_F(CookingGame, ThePouredDishIsServedOnceAndNextBeforeASpoonfulLeavesMibboHungry) {
    // The count is taken while the pieces are still in the pot, because pouring moves them to the
    // bowl.
    const std::size_t cooked = [&] {
        CookInThePot();
        return Game().cookingPotCtrl->Ingredients().size();
    }();
    ASSERT_GT(cooked, 0u);
    // Served: everything that was cooked is in the bowl, the vessel has gone and the spoon has come.
    Tap("btn_finish_cook");
    RunFor(1.5);
    hand.Tap(Scenes::FindAll<ContainerCellView>().front()->Object().Get<UiRect>()->ScreenRect().Center());
    ASSERT_TRUE(RunUntil([] { return Shown("btn_finish_dish"); }, 3));
    Tap("btn_finish_dish");
    RunFor(1.5);
    EXPECT_EQ(Game().GameState(), CookingGameState::step5_plating);
    CookingPot& pot = *Game().cookingPotCtrl;
    const Vec3 at = pot.Object().Position();
    // Empties the trace just before the pour, so the sounds counted below come from this one
    // serving.
    TakeTraced("sound");
    hand.Down(OnScreen(at));
    hand.Move(OnScreen(at + Vec3{0, 0, 1}), 0.6);
    // The finger goes a whole unit further, but the pot stops on its line at z = 15.
    EXPECT_LE(pot.Object().Position().z, 15.001f) << "it stops where its spout is over the dish";
    RunFor(4);
    hand.Up();
    ASSERT_TRUE(RunUntil([] { return Shown("btn_finish_game"); }, 5));
    ContainerCtrl& bowl = *Scenes::Find<ContainerCtrl>();
    EXPECT_EQ(bowl.Ingredients().size(), cooked);
    EXPECT_TRUE(Shown("feeding_spoon"));
    EXPECT_FALSE(Shown("stew_pot"));
    // The vessel says so each time it is levelled empty; the dish is served only once.
    framework::Msg::Send(CookingMsg::OnFinishPourIngredient);
    // After the message above, this is a second way of saying that the pouring is finished.
    // Serving has to take effect once however often it is asked for, or the sound counted below
    // would be heard again.
    Game().ClickFinishPourIngredient();  // as a late press of its button would
    RunFor(2);
    const std::vector<std::string> sounds = TakeTraced("sound");
    EXPECT_EQ(std::ranges::count(sounds, "11_done"), 1);
    EXPECT_EQ(std::ranges::count(sounds, "10_plate_fried"), 1) << "the stew pot pours with the fried sound";

    Tap("btn_finish_game");
    // Next is pressed with nothing eaten, so the game goes straight to the ending, with the
    // reaction for a dish that was not touched.
    EXPECT_EQ(Game().GameState(), CookingGameState::step7_recation_ending);
    RunFor(0.5);
    EXPECT_TRUE(Shown("fx_nothing_dish"));
    EXPECT_FALSE(Shown("feeding_spoon"));
    // Sent by the test so that it does not depend on when the reaction's animation ends.
    framework::Msg::Send(CookingMsg::GameOver);
    ASSERT_TRUE(RunUntil([] { return Shown("btn_replay"); }, 15));
    EXPECT_FALSE(Shown("HomeButton"));
    EXPECT_EQ(Game().mibiCharacterCtrl->EatCount(), 0);
}

TEST_F(CookingGame, NextWhileAnotherDishComesIsIgnoredAndTheDishThatCameIsPouredInto) {
    CookInThePot();
    Tap("btn_finish_cook");
    RunFor(1.5);
    const std::vector<Ref<ContainerCellView>> dishes = Scenes::FindAll<ContainerCellView>();
    ASSERT_GE(dishes.size(), 2u);
    hand.Tap(dishes[0]->Object().Get<UiRect>()->ScreenRect().Center());
    ASSERT_TRUE(RunUntil([] { return Shown("btn_finish_dish"); }, 3));
    // The second dish is asked for as its picture asks, and Next pressed before it can have come.
    framework::Msg::Send("SelectContainer", SelectContainerMap{{"SelectContainer", dishes[1]->data.id}});
    // No frame has run since the request, so the dish is certain to be on its way still. A tap on
    // Next would let time pass, hence the direct call below.
    ASSERT_TRUE(Game().selectContainerPanel->IsLoadingContainer());
    Game().ClickFinishSelectPan();
    EXPECT_EQ(Game().GameState(), CookingGameState::step4_plate_select);
    RunFor(1.5);
    // The loading is over by now and some dish stands in its place. That same object must still be
    // there once Next has been accepted.
    const Ref<SceneObject> placed = Game().selectContainerPanel->CurrentObj();
    ASSERT_TRUE(placed);
    Tap("btn_finish_dish");
    EXPECT_EQ(Game().GameState(), CookingGameState::step5_plating);
    EXPECT_TRUE(placed->IsActive());
}

TEST_F(CookingGame, SpoonfulsFromTheDishAreEatenAndTheThirdEndsTheMealThoughFoodIsLeft) {
    // Cut up first, because a single whole eggplant could not fill three spoonfuls.
    PourIntoABowl(true);
    ASSERT_TRUE(RunUntil([] { return Shown("btn_finish_game"); }, 5));
    ContainerTool& spoon = *Scenes::Find<ContainerTool>();
    MibiCharacterCtrl& mibbo = *Game().mibiCharacterCtrl;
    ContainerCtrl& bowl = *Scenes::Find<ContainerCtrl>();
    for (int spoonful = 1; spoonful <= 3; ++spoonful) {
        const std::size_t before = bowl.Ingredients().size();
        hand.Down(OnScreen(spoon.Object().Position()));
        hand.Move(OnScreen(bowl.center->Position()), 0.5);
        EXPECT_GT(spoon.PiecesOnSpoon(), 0) << "spoonful " << spoonful;
        // A piece is either in the bowl or on the spoon, so nothing is lost or counted twice in
        // scooping.
        EXPECT_EQ(bowl.Ingredients().size() + spoon.PiecesOnSpoon(), before);
        hand.Move(OnScreen(mibbo.mouthCollider->Object().Position()), 0.5);
        hand.Up();
        // The count alone may rise while he is still chewing, so the end of the eating is awaited
        // too; the next spoonful has to find him ready.
        ASSERT_TRUE(RunUntil([&] { return mibbo.EatCount() == spoonful && !mibbo.IsEating(); }, 5))
            << spoonful;
        EXPECT_THAT(TakeTraced("sound"), testing::Contains("12_swallowing"))
            << "he gulps spoonful " << spoonful;
        // A pause before the spoon's position is read again for the next spoonful.
        RunFor(0.6);
    }
    // Every spoonful carried at least one piece, so three of them leave at least three entries.
    EXPECT_GE(mibbo.EatFoodIds().size(), 3u);
    EXPECT_FALSE(bowl.Object().IsActive()) << "the dish is cleared away, with what was left in it";
    EXPECT_EQ(Game().GameState(), CookingGameState::step7_recation_ending);
    ASSERT_TRUE(RunUntil([] { return Shown("btn_replay"); }, 15));
}

}  // namespace
}  // namespace mibbo::games::cooking
