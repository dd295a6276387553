/*
 * Plays the tidying games in a launched app, one fixture to a scene. A fixture names its scene,
 * starts the app, waits for the game manager to exist and lets it settle before a test touches
 * anything. The tests then either drag with a simulated hand or call the game's objects directly,
 * and read back places, counts and traced sounds. The sound mapper and the playlist are tested
 * without an app.
 */
#include <gmock/gmock.h>

#include <set>

#include "drive/targets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "games/tracing/tidyup/chest/treasure_chest_ctrl.h"
#include "games/tracing/tidyup/crayon/organizing_game_manager.h"
#include "games/tracing/tidyup/organization_game_manager.h"
#include "games/tracing/tidyup/organizing_game_drag_system.h"
#include "games/tracing/tidyup/playlist_flow.h"
#include "games/tracing/tidyup/recycling/trash_fade.h"
#include "games/tracing/tidyup/shapesort/shape_sorting_random_panel.h"
#include "games/tracing/tidyup/toy/carpet_ctrl.h"
#include "support/app_test.h"

namespace mibbo::games::tidyup {
namespace {

using testing::Contains;

TEST(OrganizationSoundMapper, GivesEachGameItsMusicAndLines) {
    struct Case {
        OrganizingGameType type;
        std::string_view music, intro, motivation, ending, endingSound;
    };
    const Case cases[] = {
        {OrganizingGameType::Crayon, "01.crayon_BGM", "01.crayon_01", "01.crayon_02", "01.crayon_03",
         "yay_pemi"},
        // The toy game has no line to spur the child on.
        {OrganizingGameType::Toy, "02.toy_BGM", "02.toy_01", "", "02.toy_02", "yay_mibbo"},
        // The recycling game ends on its fourth line.
        {OrganizingGameType::Recycling, "04.trash_BGM", "04.trash_01", "04.trash_02", "04.trash_04",
         "02_yeah"},
        {OrganizingGameType::ShapeSort, "07.shape_BGM", "07.shape_01", "07.shape_02", "07.shape_03",
         "trumpet"},
        // Past the nine: the crayon music, and nothing to say.
        {static_cast<OrganizingGameType>(9), "01.crayon_BGM", "", "", "", ""},
    };
    for (const Case& each : cases) {
        const GuideKeys keys = OrganizationSoundMapper::GetGuideKeys(each.type);
        EXPECT_EQ(OrganizationSoundMapper::GetBGMName(each.type), each.music);
        EXPECT_EQ(keys.intro, each.intro);
        EXPECT_EQ(keys.motivation, each.motivation);
        EXPECT_EQ(keys.ending, each.ending);
        EXPECT_EQ(OrganizationSoundMapper::GetSFXEndingSoundName(each.type), each.endingSound);
    }
}

TEST(OrganizationSoundMapper, DrawsTheOwnersLinesAndAMatchedPairOfEffects) {
    std::set<std::string_view> intros, endings;
    // If the draws are even, the chance that sixty of them miss one of the three intros is far
    // below one in a million, so the exact sets compared at the end are steady.
    for (int draw = 0; draw < 60; ++draw) {
        const GuideKeys keys = OrganizationSoundMapper::GetGuideKeys(OrganizingGameType::ToyOwner);
        intros.insert(keys.intro);
        endings.insert(keys.ending);
        const auto [correct, wrong] = OrganizationSoundMapper::GetRandomSfxNames();
        // Leaves out the first seven characters of one name and the first five of the other; what
        // remains must be the same for the two to be a pair. A name shorter than its offset would
        // throw.
        EXPECT_EQ(correct.substr(7), wrong.substr(5)) << correct << " with " << wrong;
    }
    EXPECT_EQ(intros, (std::set<std::string_view>{"09.owner_mibbo", "09.owner_pemi", "09.owner_tasko"}));
    EXPECT_EQ(endings, (std::set<std::string_view>{"09.owner_ending1", "09.owner_ending2"}));
}

class CrayonGame : public AppTest {
protected:
    void SetUp() override {
        // The scene is chosen before the base SetUp runs, so that the options are complete by
        // then.
        options.scene = "LivingRoom_Ingame_Organizing_Crayon_Scene";
        AppTest::SetUp();
        app->Start();
        // Game() dereferences the instance unchecked, so no helper may be used before this wait
        // has succeeded.
        ASSERT_TRUE(RunUntil([] { return OrganizationGameManager::Instance() != nullptr; }));
        Step(2);
    }

    static OrganizationGameManager& Game() { return *OrganizationGameManager::Instance(); }

    // Hidden crayons are left out, which lets a test count those on show by the size of this list.
    static std::vector<Ref<Frame3D>> Crayons() { return Scenes::FindAll<Frame3D>(); }
    static Slot3D& SlotOf(int id) { return *Scenes::Find("slot_" + std::to_string(id))->Get<Slot3D>(); }

    static Vec2 OnScreen(const SceneObject& object) {
        return Camera::Main()->WorldToScreen(object.Position());
    }
    /// Carries a crayon to a slot, as a finger would.
    void Carry(Frame3D& crayon, const Slot3D& slot) {
        hand.Drag({OnScreen(crayon.Object()), OnScreen(slot.Object())}, 0.6);
    }
};

TEST_F(CrayonGame, ShowsEightCrayonsOfEightColoursTheFixedOneAmongThem) {
    const auto crayons = Crayons();
    ASSERT_EQ(crayons.size(), 8u);
    std::set<int> ids;
    std::set<std::string> models;
    for (const Ref<Frame3D>& crayon : crayons) {
        ids.insert(crayon->slotId);
        models.insert(std::string(crayon->Object().Get<MeshRenderer>()->GetModel()->Name()));
    }
    EXPECT_EQ(ids.size(), 8u);
    EXPECT_EQ(models.size(), 8u) << "each crayon's colour is that of its slot";
    // A place's number is not the id of the slot its crayon belongs to: the crayon at place_4 goes
    // to slot 5.
    const SceneObject& fixed = Scenes::Find("place_4/crayon")->Get<Frame3D>()->Object();
    EXPECT_TRUE(fixed.IsActive());
    EXPECT_EQ(fixed.Get<Frame3D>()->slotId, 5);

    // With room for one, only the fixed one shows.
    OrganizingGameManager& setUp = *Scenes::Find<OrganizingGameManager>();
    setUp.spawnCount = 1;
    setUp.ActivateRandomUnique_ByMesh();
    ASSERT_EQ(Crayons().size(), 1u);
    EXPECT_EQ(Crayons()[0]->Object().Parent()->Name(), "place_4");
}

TEST_F(CrayonGame, ACrayonSnapsIntoItsOwnColourAndGoesHomeFromAnother) {
    RunFor(4);
    Frame3D& crayon = *Crayons()[0];
    const Vec3 home = crayon.Object().Position();
    TakeTraced("sound");

    // Half the ring of eight away is a different slot whatever the crayon: slot 5 gives 9 % 8 = 1.
    Carry(crayon, SlotOf((crayon.slotId + 4) % 8));
    RunFor(0.05);
    // The return takes longer than this 0.05 s, so the crayon is still in the air when the finger
    // comes down on it below.
    EXPECT_TRUE(crayon.IsMoving());
    // On its way home it cannot be caught: it has no place to be picked up from.
    hand.Down(OnScreen(crayon.Object()));
    hand.Move(OnScreen(SlotOf(crayon.slotId).Object()), 0.3);
    hand.Up();
    RunFor(0.3);
    EXPECT_LT(glm::distance(crayon.Object().Position(), home), 1e-4f);
    EXPECT_FALSE(crayon.slot3D);
    EXPECT_EQ(Game().placed, 0);
    // One vibration belongs to the miss; the attempt to catch the crayon in flight must not add
    // another.
    EXPECT_THAT(TakeTraced("vibrate"), testing::SizeIs(1));

    // The earlier miss leaves nothing behind: the same crayon can be picked up again and now locks
    // into its slot.
    Carry(crayon, SlotOf(crayon.slotId));
    RunFor(0.3);
    EXPECT_TRUE(crayon.isLocked());
    EXPECT_TRUE(SlotOf(crayon.slotId).occupied);
    EXPECT_LT(glm::distance(crayon.Object().Position(), SlotOf(crayon.slotId).Object().Position()), 1e-4f);
    EXPECT_EQ(Game().placed, 1);
    EXPECT_THAT(TakeTraced("sound"), Contains("crayon_click"));
}

TEST_F(CrayonGame, NeitherTheScreensEdgeNorThePopUpLetsACrayonBePicked) {
    Frame3D& crayon = *Crayons()[0];
    const Vec3 home = crayon.Object().Position();
    OrganizingGameDragSystem& drag = *OrganizingGameDragSystem::Instance();
    // A guard of 2000 makes the whole screen count as its edge. The old value is kept, because the
    // second attempt needs it back.
    const float edge = std::exchange(drag.edgeGuard, 2000.f);
    Carry(crayon, SlotOf(crayon.slotId));
    // Restored before the pop-up is shown, so that the pop-up alone can be what stops the second
    // drag.
    drag.edgeGuard = edge;
    Scenes::Find("SelectGamePopup", Inactive::Include)->SetActive(true);
    Carry(crayon, SlotOf(crayon.slotId));
    RunFor(0.3);
    EXPECT_EQ(crayon.Object().Position(), home);
    EXPECT_FALSE(crayon.slot3D);
}

TEST_F(CrayonGame, FullSlotsEndTheGameOnlyOnceEnoughArePlaced) {
    RunFor(4);
    // Two of the slots are taken by pieces that the count does not see.
    Game().targetClearCount = 10;
    for (const Ref<Frame3D>& crayon : Crayons()) {
        // Places the piece with no travel time and no finger. The call with the slot reports which
        // slot is filled, and the one without it counts the piece, so the loop ends with eight
        // placed.
        crayon->LockTo(SlotOf(crayon->slotId), 0);
        Game().OnPlacedCorrectAt(&SlotOf(crayon->slotId), true);
        Game().OnPlacedCorrect();
    }
    EXPECT_TRUE(Game().classificationResults());
    EXPECT_EQ(Game().guidePhaseIndex, 1) << "every slot is full, but two are still to be placed";
    EXPECT_FALSE(Game().IsEnding());

    // Eight placed and three more would make eleven, which is cut to the target of ten. The false
    // argument leaves the count unchecked for an ending, so the game goes on even at its target.
    Game().IncrementProgress(false);
    Game().IncrementProgress(false);
    Game().IncrementProgress(false);
    EXPECT_EQ(Game().placed, 10) << "clamped to the target";
    EXPECT_FALSE(Game().IsEnding()) << "only a placement ends it";
    Game().OnPlacedCorrect();
    EXPECT_TRUE(Game().IsEnding());
    EXPECT_TRUE(std::ranges::all_of(Crayons(), [](const Ref<Frame3D>& c) { return c->isLocked(); }));
}

TEST_F(CrayonGame, EndsWithThePraiseEvenWithoutTheFullDragSystem) {
    // The ending has to manage without the drag system. The step lets the removal take effect
    // before EndGame is called.
    Scenes::Find<OrganizingGameDragSystem>()->Destroy();
    Step(1);
    TakeTraced("sound");
    Game().EndGame();
    // The ending waits for the first words to finish.
    RunFor(14);
    EXPECT_THAT(TakeTraced("sound"), testing::IsSupersetOf({"01.crayon_03_en", "yay_pemi", "praise_cheer"}));
    EXPECT_FALSE(Scenes::Find("MapButton"));
}

TEST_F(CrayonGame, TheWaitingChildIsShownACrayonOnceForEachArming) {
    // The first words, then a while of nothing.
    RunFor(6);
    // Counts the visible objects named "hint"; hidden ones are skipped, so a hint that was merely
    // switched off counts as gone.
    const auto shown = [] {
        int count = 0;
        Scenes::Visit(Inactive::Skip, [&](SceneObject& object) { count += object.Name() == "hint"; });
        return count;
    };
    EXPECT_EQ(shown(), 1);
    EXPECT_THAT(TakeTraced("sound"), Contains("01.crayon_02_en"));
    // Three more thresholds pass with no touch, and the line must not come again. The check above
    // has already taken the first one out of the trace.
    RunFor(Game().idleThreshold * 3);
    EXPECT_THAT(TakeTraced("sound"), testing::Not(Contains("01.crayon_02_en")));
    hand.Tap(Vec2{640, 200});
    EXPECT_EQ(shown(), 0) << "a touch hides it";
}

class ToyGame : public AppTest {
protected:
    void SetUp() override {
        options.scene = "LivingRoom_Ingame_Organizing_Toy_Scene";
        AppTest::SetUp();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return OrganizationGameManager::Instance() != nullptr; }));
        Step(2);
        // Starts from an empty carpet, so that the weights in a test come from its own toys. The
        // wait lets the carpet finish rising, which takes about half a second.
        carpet().ClearAllToys();
        RunFor(0.6);
    }

    static CarpetCtrl& carpet() { return *Scenes::Find<CarpetCtrl>(); }
    // How far the left side has sunk, read from the mesh itself, so a test sees the eased value
    // and not the one aimed at.
    static float LeftWeight() {
        return carpet().skinnedMeshRenderer->BlendShapeWeight(carpet().leftBlendShapeIndex);
    }
    static Frame3D& Toy(const std::string& name) { return *Scenes::Find(name)->Get<Frame3D>(); }
};

TEST_F(ToyGame, TheCarpetSinksUnderItsDeepestToyAndRisesAsToysArePickedUp) {
    Frame3D& bus = Toy("toy_bus");
    Frame3D& rex = Toy("toy_rex");
    // The deepest toy decides, and the weights are not added up: 30 and 60 give 60, not 90.
    carpet().AddLeftToy(bus, 30);
    carpet().AddLeftToy(rex, 60);
    EXPECT_EQ(LeftWeight(), 60) << "at once";

    carpet().BeginDrag(rex);
    RunFor(0.25);
    // Lifting the deeper toy eases the weight from 60 towards the 30 of the one left. At 0.25 s it
    // is on its way, and at 0.55 s it has arrived.
    EXPECT_GT(LeftWeight(), 30);
    EXPECT_LT(LeftWeight(), 60);
    RunFor(0.3);
    EXPECT_EQ(LeftWeight(), 30);

    // A miss puts it back, and the carpet sinks again at once.
    carpet().EndMiss(rex);
    EXPECT_EQ(LeftWeight(), 60);
    // With both toys lifted nothing weighs on the left side, so it rises to 0.
    carpet().BeginDrag(bus);
    carpet().BeginDrag(rex);
    RunFor(0.6);
    EXPECT_EQ(LeftWeight(), 0);
}

TEST_F(ToyGame, AMereTapLeavesTheCarpetSunkUnderTheToy) {
    Frame3D& bear = Toy("toy_bear");
    carpet().AddLeftToy(bear, 80);
    carpet().BeginDrag(bear);
    // Long enough for the rise to begin, too short for it to end. If that rise ran on after the
    // toy is put back, the weight would no longer be 80 at the last check.
    RunFor(0.1);
    carpet().EndMiss(bear);
    RunFor(0.6);
    EXPECT_EQ(LeftWeight(), 80) << "the change that was still easing it up is stopped";
}

TEST_F(ToyGame, EachToyLiesAtOneOfItsOwnPlacesAndTheCarpetKnowsWhichLieOnIt) {
    // A fresh launch for each seed brings back the toys that SetUp cleared from the carpet, and
    // tries several draws of places.
    for (int seed = 1; seed <= 3; ++seed) {
        options.seed = seed;
        Launch();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return OrganizationGameManager::Instance() != nullptr; }));
        Step(2);
        for (const Ref<Frame3D>& toy : Scenes::FindAll<Frame3D>()) {
            // Drops the "toy_" in front, so "toy_bus" becomes "bus" and is matched against places
            // that begin with "pos_bus_". The underscore at the end keeps a longer name with the
            // same beginning out.
            const std::string name = toy->Object().Name().substr(4);
            const bool atOwnPlace =
                std::ranges::any_of(Scenes::Find("places")->Children(), [&](SceneObject* place) {
                    return place->Name().starts_with("pos_" + name + "_") &&
                           glm::distance(place->Position(), toy->Object().Position()) < 1e-4f;
                });
            EXPECT_TRUE(atOwnPlace) << name;
            // The place drawn is also where a missed toy returns to, so the two must agree from
            // the start.
            EXPECT_EQ(toy->StartPosition(), toy->Object().Position());
        }
        const CarpetCtrl& onIt = carpet();
        // Compares two yes-or-no answers: the carpet lists some toy exactly when one of its sides
        // is pressed down. This holds for draws that put no toy on it too.
        EXPECT_EQ(
            onIt.LeftToyTemplates.size() + onIt.RightToyTemplates.size() > 0,
            onIt.skinnedMeshRenderer->BlendShapeWeight(0) + onIt.skinnedMeshRenderer->BlendShapeWeight(1) >
                0);
    }
}

class RecyclingGame : public AppTest {
protected:
    void SetUp() override {
        options.scene = "LivingRoom_Ingame_Organizing_Recycling_Scene";
        AppTest::SetUp();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return OrganizationGameManager::Instance() != nullptr; }));
        Step(2);
    }
};

TEST_F(RecyclingGame, ShowsTwoOfEachKindAndCountsTheRubbishToo) {
    for (const char* kind : {"bottle_", "paper_", "can_"}) {
        const auto shown = std::ranges::count_if(Scenes::FindAll<Frame3D>(), [&](const Ref<Frame3D>& piece) {
            return piece->Object().Name().starts_with(kind);
        });
        EXPECT_EQ(shown, 2) << kind;
    }
    // Two pieces of each of three kinds make six, and four pieces of rubbish are added.
    EXPECT_EQ(OrganizationGameManager::Instance()->targetClearCount, 6 + 4);
}

TEST_F(RecyclingGame, RubbishFadesOnceBrushedForHalfASecondInAll) {
    TrashFade& peel = *Scenes::Find("trash_peel")->Get<TrashFade>();
    const int placed = OrganizationGameManager::Instance()->placed;
    // The rubbish needs half a second of brushing. This first visit gives 0.3 s, and the second
    // later than that rests gives 0.25 s, which makes 0.55 s in sum.
    peel.OpenState(0.5f, Vec3{0});
    RunFor(0.3);
    peel.CloseState();
    // A second without the broom neither adds to the time brushed nor wipes it out.
    RunFor(1);
    EXPECT_TRUE(peel.Object().IsActive()) << "the broom left it too soon";
    peel.OpenState(0.5f, Vec3{0});
    RunFor(0.25);
    peel.CloseState();
    // Leaves time for the fade to end, since the piece is switched off and counted by then.
    RunFor(0.6);
    EXPECT_FALSE(peel.Object().IsActive()) << "the time brushed before counts";
    EXPECT_EQ(OrganizationGameManager::Instance()->placed, placed + 1);
}

TEST_F(RecyclingGame, WhatGoesInABinStandsOutOfItsTop) {
    RunFor(4);
    const Camera& camera = *Camera::Main();
    // The top of the bins' bounds in the world, against which the top of each piece is measured
    // once it is in.
    const float rim = Scenes::Find("bins")->Get<Renderer>()->WorldBounds().max.y;
    // Indexed by slotId, so the order matters: 0 is bottles, 1 is paper and 2 is cans.
    const char* bins[] = {"bin_bottles", "bin_paper", "bin_cans"};
    for (const Ref<Frame3D>& thing : Scenes::FindAll<Frame3D>()) {
        // Frames of another type do not go in these bins, and their slotId must not be used as an
        // index here.
        if (thing->gameType != Frame3D::GameType::Default) continue;
        hand.Drag({camera.WorldToScreen(thing->Object().Position()),
                   camera.WorldToScreen(Scenes::Find(bins[thing->slotId])->Position())},
                  0.6);
        RunFor(1);
        ASSERT_TRUE(thing->isLocked()) << thing->Object().Name();
        EXPECT_GT(thing->Object().Get<Renderer>()->WorldBounds().max.y, rim + 0.05f)
            << thing->Object().Name();
    }
}

TEST_F(RecyclingGame, TheBroomSweptToAndFroAlongTheFloorRaisesDust) {
    RunFor(4);
    const Camera& camera = *Camera::Main();
    const SceneObject& broom = *Scenes::Find("broom");
    // The finger runs along the floor's front edge, where the rubbish lies.
    const auto onFloor = [&](float x) { return camera.WorldToScreen(Vec3{x, -1.113f, -0.406f}); };
    const auto dust = [] {
        return std::ranges::count_if(Scenes::FindAll<ParticleSystem>(),
                                     [](const Ref<ParticleSystem>& effect) {
                                         return effect->Object().Name().starts_with("dust_puff");
                                     });
    };
    // Takes hold half a unit above the broom's own position.
    hand.Down(camera.WorldToScreen(broom.Position() + Vec3{0, 0.5f, 0}));
    // Each stroke after the first covers 2.4 units in 0.3 s, about 8 units a second, and the
    // direction turns at both ends.
    for (int sweep = 0; sweep < 3; ++sweep) {
        hand.Move(onFloor(-1.2f), 0.3);
        hand.Move(onFloor(1.2f), 0.3);
    }
    EXPECT_LT(broom.Position().y, -0.98f) << "carried along the floor, the broom is low enough to raise dust";
    // Counted while the finger is still down, so the dust comes from sweeping and not from letting
    // go.
    EXPECT_GT(dust(), 0);
    hand.Up();
}

class ColorMatchingGame : public AppTest {
protected:
    void SetUp() override {
        options.scene = "LivingRoom_Ingame_Organizing_ColorMatching_Scene";
        AppTest::SetUp();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return OrganizationGameManager::Instance() != nullptr; }));
        Step(2);
    }
    static Frame3D& Car(const std::string& colour) { return *Scenes::Find("car_" + colour)->Get<Frame3D>(); }
    static Vec3 Bay(int id) { return Scenes::Find("bay_" + std::to_string(id))->Position(); }
    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }
};

TEST_F(ColorMatchingGame, NoCarStartsInItsOwnBayAndAMissGoesToTheNewPlace) {
    for (int seed = 1; seed <= 4; ++seed) {
        options.seed = seed;
        Launch();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return OrganizationGameManager::Instance() != nullptr; }));
        Step(2);
        for (const Ref<Frame3D>& car : Scenes::FindAll<Frame3D>())
            EXPECT_GT(glm::distance(car->Object().Position(), Bay(car->slotId)), 0.1f)
                << car->Object().Name();
    }
    // Looked up after the last launch, because each launch builds the scene again and this
    // reference must be to the present car.
    Frame3D& coral = Car("coral");
    const Vec3 place = coral.Object().Position();
    // Dropped well away from the bays, the car has to return to the place drawn for it in this
    // launch.
    hand.Drag({OnScreen(place), Vec2{640, 80}}, 0.6);
    RunFor(0.3);
    EXPECT_LT(glm::distance(coral.Object().Position(), place), 1e-4f);
}

TEST_F(ColorMatchingGame, ACarStillSwappingCannotBeCaughtAndEachEndsInTheOthersPlace) {
    Frame3D& coral = Car("coral");
    Frame3D& sun = Car("sun");
    const Vec3 coralAt = coral.Object().Position();
    const Vec3 sunAt = sun.Object().Position();
    // Dropping one car on another makes them change places, and the other one then travels on its
    // own for a moment.
    hand.Drag({OnScreen(coralAt), OnScreen(sunAt)}, 0.6);
    RunFor(0.05);
    ASSERT_TRUE(sun.IsMoving());
    // Caught in mid-air, it would leave a place that no car can be swapped into.
    hand.Drag({OnScreen(sun.Object().Position()), Vec2{640, 80}}, 0.4);
    RunFor(0.4);
    EXPECT_LT(glm::distance(coral.Object().Position(), sunAt), 1e-3f);
    EXPECT_LT(glm::distance(sun.Object().Position(), coralAt), 1e-3f);
    // The swap must move the car's start position too, or its next miss would send it back to the
    // place it gave up.
    EXPECT_EQ(sun.StartPosition(), sun.Object().Position());
}

class ChestGame : public AppTest {
protected:
    void SetUp() override {
        options.scene = "LivingRoom_Ingame_Organizing_TreasureChest_Scene";
        AppTest::SetUp();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return OrganizationGameManager::Instance() != nullptr; }));
        Step(2);
    }
    static TreasureChestCtrl& Chest() { return *TreasureChestCtrl::Instance(); }
    // Counts places by their first child: it must be active and its name must begin with the given
    // kind. Empty places are passed over before Child(0) is asked for.
    static int Shown(std::string_view kind) {
        return static_cast<int>(std::ranges::count_if(Chest().posList, [&](const Ref<SceneObject>& place) {
            return place->ChildCount() > 0 && place->Child(0).IsActiveSelf() &&
                   place->Child(0).Name().starts_with(kind);
        }));
    }
};

TEST_F(ChestGame, AFixedTreasureTakesItsPlaceAndTheRestAreDrawnByChance) {
    EXPECT_EQ(Shown("treasure_"), 5);
    EXPECT_EQ(Shown("junk_"), 3);

    // Every item goes back to the scene's root, and the chest chooses again with the third treasure fixed.
    for (const Ref<SceneObject>& place : Chest().posList) {
        // Reparenting shortens the list of children, so the loop takes the first child until none
        // is left; counting an index upwards would skip some.
        while (place->ChildCount() > 0) {
            place->Child(0).SetActive(false);
            place->Child(0).SetParent(Scenes::Find("items").Get());
        }
    }
    const Ref<Frame3D> third = Chest().treasures[2];
    Chest().fixedTreasureIndex = 2;
    Chest().fixedPositionIndex = 0;
    Ref<Frame3D> fixed;
    // The fixed treasure comes back through the argument and is kept out of the mixed list, so it
    // cannot be placed twice.
    const auto mixed = Chest().RandomItems(fixed);
    EXPECT_EQ(fixed, third);
    EXPECT_EQ(std::ranges::count(mixed, fixed), 0);
    Chest().SetMixedItemsToPositions(mixed, fixed);
    EXPECT_EQ(&Chest().posList[0]->Child(0), &third->Object());
    // The fixed treasure is one of the five and not a sixth.
    EXPECT_EQ(Shown("treasure_"), 5);
}

TEST_F(ChestGame, TheHandWaitsForTheFirstReleaseAndTheThirdTapOpens) {
    RunFor(5);
    EXPECT_FALSE(Chest().hand_tip->IsActive()) << "not before the child has touched the screen";
    // A tap away from the chest is enough to start the wait for the hand, which shows within the
    // 3.2 s that follow.
    hand.Tap(Vec2{60, 400});
    RunFor(3.2);
    EXPECT_TRUE(Chest().hand_tip->IsActive());
    Tap("chest");
    EXPECT_FALSE(Chest().hand_tip->IsActive());
    // The second tap on the chest brings up the guide while the items stay hidden; the third ends
    // the guide and shows them.
    Tap("chest");
    EXPECT_TRUE(Chest().isOpenGuide);
    EXPECT_FALSE(Chest().posList[0]->IsActive());
    Tap("chest");
    EXPECT_FALSE(Chest().isOpenGuide);
    EXPECT_TRUE(Chest().posList[0]->IsActive());
}

class ShapeSortGame : public AppTest {
protected:
    void SetUp() override {
        options.scene = "LivingRoom_Ingame_Organizing_ShapeSort_Scene";
        AppTest::SetUp();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return OrganizationGameManager::Instance() != nullptr; }));
        Step(2);
    }
};

TEST_F(ShapeSortGame, TwoOfFourShapesOnTheBeltHavePanelsWhoseHolesAreTheTarget) {
    const ShapeSortingRandomPanel& panels = *ShapeSortingRandomPanel::Instance();
    const std::vector<ShapeType> types = panels.GetCurrentSelectedTypes();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_NE(types[0], types[1]);
    // The first shape drawn uses the left slot of its panel and the second the right slot of its
    // own, so the two do not share a side.
    EXPECT_TRUE(panels.currentSelectedInfos[0].leftSlot->IsActive());
    EXPECT_TRUE(panels.currentSelectedInfos[1].rightSlot->IsActive());
    EXPECT_EQ(panels.activeFrames.size(), 8u) << "two pieces of each of four shapes";
    // Two shapes have panels and there are two pieces of each, so four of the eight pieces on the
    // belt count.
    EXPECT_EQ(OrganizationGameManager::Instance()->targetClearCount, 4);
    EXPECT_EQ(Scenes::FindAll<Slot3D>().size(), 4u) << "no hidden panel takes pieces";
}

TEST_F(ShapeSortGame, APlaceThatRunsOffTheLeftComesBackOneStepInFromTheRight) {
    ConveyorBelt& belt = *Scenes::Find<ConveyorBelt>();
    SceneObject& node = *belt.nodes.front();
    // The distance the belt covers in one fixed step, the unit in which the position is set and
    // checked.
    const float step = belt.beltSpeed * Time::kFixedSeconds;
    // Set half a step from the reset position, so that the next step brings the place round.
    // Landing at startPos plus one whole step shows that the half step is not carried over.
    node.SetPosition({belt.resetPos + step * 0.5f, node.Position().y, node.Position().z});
    Step(1);
    EXPECT_NEAR(node.Position().x, belt.startPos + step, 1e-5f);
}

class OwnersGame : public AppTest {
protected:
    void SetUp() override {
        options.scene = "LivingRoom_Ingame_Organizing_ToyOwner_Scene";
        AppTest::SetUp();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return OrganizationGameManager::Instance() != nullptr; }));
        RunFor(1);
    }
};

TEST_F(OwnersGame, AllThreeTakeTheSameEntryOfTheirListsEachAToyOfAnothers) {
    std::set<int> entries;
    for (const char* name : {"owner_mibbo", "owner_pemi", "owner_tasko"}) {
        const Slot3D& owner = *Scenes::Find(name)->Get<Slot3D>();
        for (int k = 0; k < 2; ++k) {
            const Frame3D& toy = *owner.totalToys[k].frame;
            // The other toy in the list is not held by this owner and is passed over; k records
            // which of the two entries is in use.
            if (toy.slot3D != &owner) continue;
            entries.insert(k);
            EXPECT_TRUE(toy.Object().IsActive());
            EXPECT_NE(toy.slotId, owner.slotId) << name << " holds a toy of another's";
        }
    }
    // One index in the set means that the owners agree; an empty set, with no toy held at all,
    // would fail too.
    EXPECT_EQ(entries.size(), 1u);
}

TEST(PlaylistFlow, GoesOnToTheNextAndRoundFromTheLast) {
    PlaylistFlow playlist;
    playlist.gameSceneNames = {"A", "B", "C"};
    // Index 2 is the last of three, so the next is index 0, which is "A".
    playlist.currentIndex = 2;
    EXPECT_EQ(playlist.NextSceneName(), "A");
}

}  // namespace
}  // namespace mibbo::games::tidyup
