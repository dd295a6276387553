/*
 * Plays the colouring game through simulated touches, then checks what appears in the scene, which
 * sounds were traced and what was written to disk. Tests on the first fixture launch the app,
 * mostly through Enter, and look up parts, buttons and panels by their scene names. A second,
 * smaller group calls DrawingRecord directly with damaged or refused input and launches nothing.
 * Loading, saving and animation finish some frames after they are asked for, so both groups run
 * the clock until a condition holds before they check it. A second launch within one test sees the
 * files the first one left, which is how the return of a kept drawing is tested.
 */
#include <gmock/gmock.h>

#include "drive/sounds.h"
#include "drive/targets.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "framework/sound/orv_sound_manager.h"
#include "games/colouring/artboard_ctrl.h"
#include "games/colouring/draw_game_ctrl.h"
#include "games/colouring/draw_obj_ctrl.h"
#include "games/colouring/draw_part.h"
#include "games/colouring/draw_sticker.h"
#include "games/colouring/draw_tools.h"
#include "games/colouring/drawing_record.h"
#include "games/colouring/painting_game_controller.h"
#include "games/colouring/painting_game_data.h"
#include "games/colouring/paper.h"
#include "support/app_test.h"

namespace mibbo::games::colouring {
namespace {

using testing::Contains;
using testing::ElementsAre;

// SetUp launches nothing here, so a test can still set its options, and it can call Enter again
// later to come back to the page with the files it has kept. A failed ASSERT inside a helper
// returns from that helper alone, and the test body goes on to its next line.
class ColouringGame : public AppTest {
protected:
    /// On a page with this animal, which the child picks if the page brought another.
    void Enter(const std::string& animal = "cat") {
        // Set before Launch, so that the app opens on the colouring page; the easel test clears it
        // again to open a room instead.
        options.game = PaintingGameData::kKey;
        Launch();
        app->Start();
        // The controller does not exist in the first frames, so the null check has to come before
        // IsReady.
        ASSERT_TRUE(RunUntil([] { return DrawGameCtrl::I() && DrawGameCtrl::I()->IsReady(); }));
        if (PaintingGameController::SelectAnimalName() != animal) {
            // Changing the animal loads the page again, so readiness is awaited a second time.
            DrawGameCtrl::I()->ChangeDrawAnimal(animal);
            ASSERT_TRUE(RunUntil([] { return DrawGameCtrl::I()->IsReady(); }));
        }
        RunFor(0.2);
        // Empties the trace of the sounds made while the page opened, so a later
        // TakeTraced("sound") holds just what the test itself caused.
        TakeTraced("sound");
    }

    // Finds hidden parts too. Nothing is checked on the way, so the name must be a part of the
    // animal now on the page. Fetch the paper again after the animal changes or the app is
    // relaunched, since the old one goes with its animal.
    static Paper& PaperOf(std::string_view part) {
        return *Scenes::Find(part, Inactive::Include)->Get<DrawPart>()->GetPaper();
    }
    /// Whether it holds any paint but white, as a kept drawing's unpainted parts are.
    static bool HasColour(const Paper& paper) {
        // A pixel counts when it is nearly opaque and its darkest channel is below 200. White
        // {255, 255, 255, 255} has a darkest channel of 255 and does not count; red {255, 0, 0,
        // 255} has 0 and does.
        return std::ranges::any_of(paper.GetPaintTexture().pixels, [](const Pixel& pixel) {
            return pixel[3] > 200 && std::min({pixel[0], pixel[1], pixel[2]}) < 200;
        });
    }
    static Vec2 Middle(const std::string& name) { return drive::PointToTouch(name); }

    /// From the middle of a part, this far across the screen, in five moves.
    void Colour(const std::string& part, Vec2 reach) {
        const Vec2 from = Middle(part);
        std::vector<Vec2> points;
        // Six points make one press and five moves. A reach of {260, 120} puts them {52, 24}
        // apart, from the middle to the full reach.
        for (int step = 0; step <= 5; ++step) points.push_back(from + reach * (static_cast<float>(step) / 5));
        hand.Drag(points, 0.5);
        RunFor(0.2);
    }

    /// Save, and tap away the clouds that then hide the animal, until the praise opens.
    void KeepAndReveal() {
        Tap("SaveButton");
        ASSERT_TRUE(RunUntil([] { return Scenes::Find("reveal_hand") != nullptr; }, 10));
        Tap("reveal_cover");
        ASSERT_TRUE(RunUntil([] { return Scenes::Find("PraiseMotionPanel(Clone)") != nullptr; }, 10));
    }

    // Spells the path out without DrawingRecord::Root(), so a change of the layout on disk shows
    // up as a failure here.
    std::filesystem::path CatFolder() const {
        return folder.path / "data" / "ColorGameRecord" / "Obj" / "cat";
    }
};

TEST_F(ColouringGame, AStrokeColoursOnlyThePartItBeganOnAndUndoTakesItBack) {
    Enter();
    EXPECT_EQ(PaintingGameController::SelectAnimalName(), "cat");
    // Across the head and far beyond its edge, over an ear and the paper.
    Colour("head", {260, 120});
    EXPECT_TRUE(PaperOf("head").HasPaint());
    // Each part has a paper of its own, and a stroke stays with the paper it was pressed on
    // wherever the finger goes afterwards.
    for (const char* other : {"ear_right", "body", "muzzle"})
        EXPECT_FALSE(PaperOf(other).HasPaint()) << other;
    EXPECT_THAT(TakeTraced("sound"), Contains("coloring_crayon"));

    // One stroke is one step of history: a single undo leaves the head with no paint at all, and a
    // single redo brings it back.
    Tap("undo");
    RunFor(0.2);
    EXPECT_FALSE(PaperOf("head").HasPaint());
    Tap("redo");
    RunFor(0.2);
    EXPECT_TRUE(PaperOf("head").HasPaint());
}

TEST_F(ColouringGame, AHandShowsWhereToColourWhileNobodyTouches) {
    Enter();
    const auto shows = [] { return Scenes::Find("guide_hand", Inactive::Include)->IsActive(); };
    EXPECT_TRUE(shows());
    Colour("head", {30, 0});
    EXPECT_FALSE(shows());
    // With the 0.2 seconds that Colour runs after lifting, the hand must still be hidden about 7.2
    // seconds after the last touch. It then has two more seconds to appear, so the idle time may
    // lie anywhere between about 7.2 and 9.2 seconds.
    RunFor(7);
    EXPECT_FALSE(shows());
    EXPECT_TRUE(RunUntil(shows, 2));
}

TEST_F(ColouringGame, AColourPickedWhileErasingColoursInIt) {
    Enter();
    Tap("tool_eraser");
    RunFor(0.2);
    Tap("pen_2");
    RunFor(0.2);
    // Picking a pen puts the eraser away by itself; no tap on the crayon is needed.
    EXPECT_EQ(DrawGameCtrl::I()->CurrentTool(), DrawToolType::Crayon);
    Colour("head", {40, 0});
    // The colour is read from the pen that was tapped, so the test holds whatever the palette
    // contains. The stroke starts at the middle of the head, which is the pixel compared below,
    // and the margin of 2 allows for rounding.
    const Pixel wanted = ToPixel(Scenes::Find("pen_2")->Get<CommonColorPenBtn>()->Pen());
    const Bitmap& paint = PaperOf("head").GetPaintTexture();
    const Pixel middle = paint.At(paint.width / 2, paint.height / 2);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(middle[c], wanted[c], 2) << "channel " << c;
}

TEST_F(ColouringGame, TheStrokeEndsWhenItsFingerLiftsWhileAnotherStaysDown) {
    Enter();
    const Vec2 head = Middle("head");
    hand.Down(head, 0);
    hand.Move(head + Vec2{40, 0}, 0.2, 0);
    // The second finger goes down before the first lifts, so a touch is still on the screen when
    // the stroke has to end. Code that waited for all fingers to lift would go on pressing and
    // rubbing.
    hand.Down(Middle("boundary") + Vec2{0, -300}, 1);
    hand.Up(0);
    RunFor(0.2);
    const int snapshots = PaperOf("head").HistoryCount();
    EXPECT_FALSE(PaperOf("head").IsPressing());
    hand.Up(1);
    // Drops the rub of the stroke just drawn; what the next three seconds trace can come only from
    // a sound that went on.
    TakeTraced("sound");
    RunFor(3);
    EXPECT_THAT(TakeTraced("sound"), testing::Not(Contains("coloring_crayon")))
        << "the crayon's rub has stopped";

    // The next press on a part is a stroke of its own, with a snapshot of its own.
    const Vec2 flank = Middle("body") + Vec2{95, 0};  // the middle of the body is under the belly
    hand.Down(flank, 0);
    hand.Move(flank + Vec2{12, 0}, 0.2, 0);
    hand.Up(0);
    RunFor(0.2);
    // The count is asked of the head although this stroke is on the body: the head's history moves
    // on with strokes made elsewhere, so an undo takes back the latest stroke and not the latest
    // on one part.
    EXPECT_EQ(PaperOf("head").HistoryCount(), snapshots + 1);
    EXPECT_TRUE(PaperOf("body").HasPaint());
}

TEST_F(ColouringGame, TwoFingersZoomAboutTheirMiddleAndTheAnimalEasesBackWhenSmall) {
    Enter();
    SceneObject& holder = *Scenes::Find("animal_holder");
    const Vec2 middle = Middle("boundary");
    // The fingers start 80 apart and end 160 apart, one moving after the other, and 160 / 80 gives
    // the scale of 2.
    hand.Down(middle - Vec2{40, 0}, 0);
    hand.Down(middle + Vec2{40, 0}, 1);
    hand.Move(middle - Vec2{80, 0}, 0.3, 0);
    hand.Move(middle + Vec2{80, 0}, 0.3, 1);
    EXPECT_NEAR(holder.LocalScale().x, 2, 0.05) << "the fingers are twice as far apart";
    EXPECT_FALSE(PaperOf("head").HasPaint()) << "two fingers never paint";
    hand.Up(0);
    hand.Up(1);
    RunFor(1);
    EXPECT_NEAR(holder.LocalScale().x, 2, 0.05) << "zoomed well in, it stays to be coloured up close";

    // The second pinch works on the scale the first one left: from 200 apart to 20 is a factor of
    // 0.1, and 2 * 0.1 gives 0.2.
    hand.Down(middle - Vec2{100, 0}, 0);
    hand.Down(middle + Vec2{100, 0}, 1);
    hand.Move(middle - Vec2{10, 0}, 0.3, 0);
    hand.Move(middle + Vec2{10, 0}, 0.3, 1);
    EXPECT_NEAR(holder.LocalScale().x, 0.2, 0.02);
    hand.Up(0);
    hand.Up(1);
    RunFor(2);
    EXPECT_FLOAT_EQ(holder.LocalScale().x, 1) << "zoomed out, it comes back";
}

TEST_F(ColouringGame, TheKeptAnimalDancesIsPraisedAndComesBackAsItWasLeft) {
    Enter();
    Colour("belly", {60, 40});
    KeepAndReveal();

    const std::optional<Json> record = ReadJsonFile(CatFolder() / "data.json");
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["id"].AsString(), "cat");
    // The record lists all nine parts although just the belly was coloured.
    EXPECT_EQ((*record)["parts"].Size(), 9U);
    EXPECT_TRUE(std::filesystem::exists(CatFolder() / "belly.png"));
    const std::optional<Json> index =
        ReadJsonFile(folder.path / "data" / "ColorGameRecord" / "Scene" / "PaintingRoom.json");
    ASSERT_TRUE(index);
    EXPECT_EQ(*index, Json::Parse(R"({"objs": ["cat"]})"));

    // Launches again, so the drawing now comes from the files and not from memory. HasColour is
    // asked instead of HasPaint because a part kept unpainted comes back covered in white.
    Enter();
    EXPECT_TRUE(HasColour(PaperOf("belly")));
    EXPECT_FALSE(HasColour(PaperOf("head"))) << "unpainted parts come back as paper";
}

TEST_F(ColouringGame, ThePraiseMakesWayForANewPageByItself) {
    Enter();
    Colour("belly", {60, 40});
    // This Ref turns empty once its controller is destroyed. Without it the wait below could be
    // met by the old page, which is also ready, before the new one has come.
    const Ref<DrawGameCtrl> kept = DrawGameCtrl::I();
    KeepAndReveal();
    // Nothing is touched from here on, so the praise has to close and the new page has to load by
    // themselves within twelve seconds.
    EXPECT_TRUE(RunUntil(
        [&] {
            return !kept && DrawGameCtrl::I() && DrawGameCtrl::I()->IsReady() &&
                   !Scenes::Find("PraiseMotionPanel(Clone)");
        },
        12));
}

TEST_F(ColouringGame, ADrawingThatCannotBeWrittenStillEndsInTheDanceAndThePraise) {
    Enter();
    // A file where the cat's folder should be: no picture of it can be written.
    WriteWholeFile(CatFolder(), "");
    Colour("belly", {60, 40});
    KeepAndReveal();
    // The saving gave up without putting a folder in the file's place, and KeepAndReveal has
    // already shown that the child still got the clouds and the praise.
    EXPECT_FALSE(std::filesystem::is_directory(CatFolder()));
}

TEST_F(ColouringGame, KeepingTheDrawingSilencesTheAnimalsName) {
    Enter();
    const auto speaking = [] {
        // Copied into a value of its own, because the Json it is taken from is a temporary that is
        // gone at the end of this line.
        const Json sounds = Json(drive::DescribeSounds())["sounds"];
        return std::ranges::any_of(sounds.Items(), [](const Json& sound) {
            return sound["name"].AsString().starts_with("06.vo_zuv2_cat");
        });
    };
    PaintingGameController::Instance()->PlayTypeVoice();
    RunFor(0.1);
    // The voice must be heard first; otherwise the silence after the save would prove nothing.
    ASSERT_TRUE(speaking());
    Tap("SaveButton");
    RunFor(0.1);
    EXPECT_FALSE(speaking());
}

TEST_F(ColouringGame, ASaveBeforeThePageIsReadyIsIgnored) {
    options.game = PaintingGameData::kKey;
    Launch();
    app->Start();
    // Waits just until the controller exists. Enter would wait until it is ready and so miss the
    // moment this test needs.
    ASSERT_TRUE(RunUntil([] { return DrawGameCtrl::I() != nullptr; }));
    ASSERT_FALSE(DrawGameCtrl::I()->IsReady());
    DrawGameCtrl::I()->SaveBtn();
    EXPECT_FALSE(DrawGameCtrl::I()->IsSaving());
    // Lets the page finish loading before looking at the disk, so a save that was merely put off
    // would be found as well.
    ASSERT_TRUE(RunUntil([] { return DrawGameCtrl::I()->IsReady(); }));
    EXPECT_FALSE(std::filesystem::exists(CatFolder()));
}

TEST_F(ColouringGame, TheTuneSinksUnderTheAnimalsNameAndComesBackToFull) {
    options.game = PaintingGameData::kKey;
    Launch();
    app->Start();
    // Enter is not used because it runs on for a moment after the page is ready, and the volume
    // has to be read before the tune starts to rise.
    ASSERT_TRUE(RunUntil([] { return DrawGameCtrl::I() && DrawGameCtrl::I()->IsReady(); }));
    const Ref<AudioSource> music = framework::OrvSoundManager::Instance()->GetBGMAudioSource();
    EXPECT_NEAR(music->volume, 0.09f, 0.001f) << "it starts soft, and softer still under the voice";
    // Compares for exact equality, so the fade has to end on 1 itself; one that only drew near to
    // it would time out.
    EXPECT_TRUE(RunUntil([&] { return music->volume == 1; }, 8)) << "it comes back to full, not to soft";

    Tap("HomeButton");
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "LivingRoom_Space_Scene"; }));
    // The source is asked for again after the change of scene, not read through the earlier Ref.
    EXPECT_FLOAT_EQ(framework::OrvSoundManager::Instance()->GetBGMAudioSource()->volume, 1);
}

TEST_F(ColouringGame, ThePickerPutsAnotherAnimalOnThePage) {
    Enter("turtle");
    const std::string first = "turtle";
    const std::string other = "lion";
    const Ref<DrawObjCtrl> before = DrawGameCtrl::I()->Animal();
    Colour("head", {30, 0});

    Tap("animal_picker_button");
    RunFor(0.3);
    // Picking the animal that is already there closes the panel but loads nothing, so the child's
    // colouring is not lost.
    Tap("pick_" + first);
    RunFor(0.3);
    EXPECT_FALSE(Scenes::Find("popUpPanel", Inactive::Include)->IsActive());
    EXPECT_EQ(DrawGameCtrl::I()->Animal(), before) << "the animal on the page stays";

    Tap("animal_picker_button");
    RunFor(0.3);
    Tap("pick_" + other);
    // While the page changes there can be a moment without an animal, so both readiness and the
    // animal are awaited.
    ASSERT_TRUE(RunUntil([&] { return DrawGameCtrl::I()->IsReady() && DrawGameCtrl::I()->Animal(); }));
    EXPECT_FALSE(before);
    EXPECT_EQ(DrawGameCtrl::I()->Animal()->id, other);
    EXPECT_EQ(PaintingGameController::SelectAnimalName(), other);
    // The turtle was coloured above, but its history went with it and the lion starts with nothing
    // to undo.
    EXPECT_FALSE(DrawGameCtrl::I()->Animal()->CanUndo());
    EXPECT_FALSE(Scenes::Find("popUpPanel", Inactive::Include)->IsActive());
    RunFor(0.2);
    // Asks for a superset, since the trace also holds the crayon and the sounds of both visits to
    // the picker.
    EXPECT_THAT(TakeTraced("sound"),
                testing::IsSupersetOf({"coloring_page", "safari2_BGM", "04.vo_safari2_lion_en"}));
}

TEST_F(ColouringGame, AStickerSticksToThePartUnderItAndGoesWithAPuffElsewhere) {
    Enter();
    Tap("tool_sticker");
    RunFor(0.2);
    EXPECT_FALSE(Scenes::Find("palette", Inactive::Include)->IsActive())
        << "the stickers take the colours' place";
    // The drag passes over the ear and lets go on the head: the part under the release gets the
    // sticker, not one crossed on the way.
    hand.Drag({Middle("sticker_btn_sticker_star"), Middle("ear_left"), Middle("head") + Vec2{60, 30}}, 0.5);
    RunFor(0.2);
    DrawPart& head = *Scenes::Find("head")->Get<DrawPart>();
    ASSERT_EQ(head.drawStickerDrags.size(), 1U);
    EXPECT_EQ(head.drawStickerDrags.front()->shapeId, "sticker_star");
    EXPECT_THAT(TakeTraced("sound"), Contains("coloring_sticker_apply"));

    hand.Drag({Middle("sticker_btn_sticker_heart"), Middle("boundary") + Vec2{420, 200}}, 0.5);
    RunFor(0.5);
    // Looks among hidden objects too, so the sticker must be gone and not just out of sight.
    EXPECT_FALSE(Scenes::Find("sticker_sticker_heart", Inactive::Include)) << "off the paper, it is gone";
    EXPECT_THAT(TakeTraced("sound"), testing::Not(Contains("coloring_sticker_apply")));

    // With any other tool, a touch on a sticker colours the part beneath.
    Tap("tool_crayon");
    RunFor(0.2);
    Colour("sticker_sticker_star", {10, 0});
    EXPECT_TRUE(PaperOf("head").HasPaint());
}

TEST_F(ColouringGame, AStickerMovedToAnotherPartSurvivesAnUndoAndIsKept) {
    Enter();
    // Strokes on the tail stand between the sticker's moves, so the history holds states from
    // before the sticker came, with it on the head and with it on the body.
    const auto stroke = [this] {
        Tap("tool_crayon");
        RunFor(0.2);
        Colour("tail", {0, 8});
    };
    const auto stickers = [](std::string_view part) {
        return Scenes::Find(part)->Get<DrawPart>()->drawStickerDrags.size();
    };
    const Vec2 flank = Middle("body") + Vec2{95, 0};
    stroke();
    Tap("tool_sticker");
    RunFor(0.2);
    hand.Drag({Middle("sticker_btn_sticker_star"), Middle("head") + Vec2{60, 30}}, 0.5);
    stroke();
    Tap("tool_sticker");
    RunFor(0.2);
    hand.Drag({Middle("sticker_sticker_star"), flank}, 0.5);
    RunFor(0.2);
    ASSERT_EQ(stickers("body"), 1U);
    EXPECT_EQ(stickers("head"), 0U);
    stroke();
    stroke();

    // Takes back just the last of the two strokes made since the move. The state it returns to
    // already has the star on the body, so the star must be neither removed nor sent back to the
    // head.
    Tap("undo");
    RunFor(0.2);
    const Ref<SceneObject> star = Scenes::Find("sticker_sticker_star", Inactive::Include);
    ASSERT_TRUE(star);
    EXPECT_TRUE(star->IsActiveSelf());
    EXPECT_EQ(stickers("body"), 1U);

    KeepAndReveal();
    const Json record = *ReadJsonFile(CatFolder() / "data.json");
    // Parts are kept in a fixed order with the body second; the next line checks this before the
    // stickers are read.
    const Json& body = record["parts"].At(1);
    ASSERT_EQ(body["id"].AsString(), "body");
    ASSERT_EQ(body["stickers"].Size(), 1U);
    EXPECT_EQ(body["stickers"].At(0)["shapeId"].AsString(), "sticker_star");

    Enter();
    EXPECT_EQ(stickers("body"), 1U) << "the kept sticker comes back where it was laid";
}

TEST_F(ColouringGame, TheEaselShowsTheKeptAnimalInItsColours) {
    // Opens the living room by launching anew, with the game cleared so that the scene is used.
    // The easel has to be looked up again after each call, as a Ref from an earlier launch belongs
    // to that launch.
    const auto enterTheRoom = [this] {
        options.game.clear();
        options.scene = "LivingRoom_Space_Scene";
        Launch();
        app->Start();
        ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "LivingRoom_Space_Scene"; }));
        RunFor(1);
    };
    enterTheRoom();
    const Ref<ArtboardCtrl> board = Scenes::Find("artboard")->Get<ArtboardCtrl>();
    EXPECT_FALSE(board->CurrentAnimal()) << "until something is kept, the easel keeps its own picture";

    Enter();
    Colour("head", {40, 0});
    KeepAndReveal();
    enterTheRoom();
    const Ref<SceneObject> cat = Scenes::Find("artboard")->Get<ArtboardCtrl>()->CurrentAnimal();
    ASSERT_TRUE(cat);
    const Ref<SceneObject> head = cat->FindDescendant("parts/head");
    const Asset<Picture>& shown = head->Get<SpriteRenderer>()->material.picture;
    // The kept picture has the size of the part's original drawing, so it can take its place on
    // the easel without shifting.
    EXPECT_EQ(shown->size, Assets::Load<Picture>(PaintingGameController::SelectAnimalName() + "_head")->size);
    EXPECT_NE(shown->ColorAt({0.5f, 0.5f}), kWhite)
        << "the head shows the picture that was kept, not its drawing";
}

// Needs the data folder and the clock of AppTest but no running game, so nothing here calls
// Launch.
class DrawingRecords : public AppTest {};

TEST_F(DrawingRecords, ADamagedIndexIsSetAsideAndBegunAgain) {
    const std::filesystem::path index = DrawingRecord::Root() / "Scene" / "PaintingRoom.json";
    // The text breaks off inside the list. Reading it gives an empty result and moves the file to
    // a name ending in .damaged, so the next save can begin a new index.
    WriteWholeFile(index, "{\"objs\": [\"lion\", ");
    EXPECT_FALSE(DrawingRecord::ReadSceneData("PaintingRoom"));
    EXPECT_TRUE(std::filesystem::exists(index.string() + ".damaged"));

    WriteWholeFile(index, R"({"objs": ["lion", "../../escape", "cat"]})");
    const Future<> saved = DrawingRecord::Save("PaintingRoom", {.id = "lion"}, {{"mane", Bitmap(2, 2)}});
    // Saving ends some time after the call, so the future has to be done before its success or
    // error is read.
    ASSERT_TRUE(RunUntil([&] { return saved.IsDone(); }));
    ASSERT_TRUE(saved.Succeeded()) << saved.Error();
    // From "lion", "../../escape", "cat", saving the lion takes it from the front and adds it at
    // the end, which leaves "cat", "lion".
    EXPECT_THAT(DrawingRecord::ReadSceneData("PaintingRoom")->objs, ElementsAre("cat", "lion"))
        << "the last saved goes last, and a name that is no plain name is dropped";
}

TEST_F(DrawingRecords, ADamagedPictureOrRecordIsSetAsideAndReadAsAbsent) {
    const Future<> saved = DrawingRecord::Save(
        "PaintingRoom", {.id = "cat"}, {{"head", Bitmap(4, 4, {1, 2, 3, 255})}, {"tail", Bitmap(2, 2)}});
    ASSERT_TRUE(RunUntil([&] { return saved.IsDone(); }));
    const std::filesystem::path cat = DrawingRecord::Root() / "Obj" / "cat";
    WriteWholeFile(cat / "tail.png", "not a picture");

    // Asks for one good part, one whose picture is spoilt and one that was never saved. The load
    // still succeeds and returns the good one alone.
    Future<std::vector<SavedPart>> loaded = DrawingRecord::Load("cat", {"head", "tail", "ear"});
    ASSERT_TRUE(RunUntil([&] { return loaded.IsDone(); }));
    ASSERT_TRUE(loaded.Succeeded());
    ASSERT_EQ(loaded.Value().size(), 1U);
    EXPECT_EQ(loaded.Value().front().image.At(3, 3), (Pixel{1, 2, 3, 255}));
    EXPECT_TRUE(std::filesystem::exists(cat / "tail.png.damaged"));

    // head.png is still whole, but without a readable record its picture is not used. The answer
    // is an empty list and not a failure, so a caller can treat it like an animal that was never
    // coloured.
    WriteWholeFile(cat / "data.json", "{\"id\": ");
    loaded = DrawingRecord::Load("cat", {"head"});
    ASSERT_TRUE(RunUntil([&] { return loaded.IsDone(); }));
    EXPECT_TRUE(loaded.Succeeded() && loaded.Value().empty()) << "without its record, a drawing is not there";
}

TEST_F(DrawingRecords, IdsThatAreNoPlainNamesNeverBecomeFiles) {
    for (const char* id : {"", "../cat", "a/b", "a\\b", ".."})
        EXPECT_FALSE(DrawingRecord::IsPlainName(id)) << id;
    EXPECT_TRUE(DrawingRecord::IsPlainName("qel_farlo"));

    const Future<> refused = DrawingRecord::Save("PaintingRoom", {.id = "../cat"}, {});
    ASSERT_TRUE(RunUntil([&] { return refused.IsDone(); }));
    EXPECT_TRUE(refused.Failed());
    // Names of parts are checked as well as ids. Joined to Obj/cat, "../head" would lead to
    // Obj/head.png, the file looked for below.
    const Future<> badPart = DrawingRecord::Save("PaintingRoom", {.id = "cat"}, {{"../head", Bitmap(1, 1)}});
    ASSERT_TRUE(RunUntil([&] { return badPart.IsDone(); }));
    EXPECT_TRUE(badPart.Failed()) << "a failed write is no success";
    EXPECT_FALSE(std::filesystem::exists(DrawingRecord::Root() / "Obj" / "head.png"));
}

}  // namespace
}  // namespace mibbo::games::colouring
