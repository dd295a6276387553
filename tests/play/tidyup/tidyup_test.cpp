/*
 * Plays nine tidying games from the first words to the praise, on two screen sizes. The tests
 * reach a game by the pop-up, the toy box, the game list or the developer's chooser, move its
 * pieces with scripted fingers and read back positions, locks and traced sounds. Left alone after
 * the praise, a game goes on to the next: crayons, frames, tools, toys, recycling, cars, chest,
 * shapes, owners and round to crayons, so a change of that order touches several tests.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

const std::string kRoom = "LivingRoom_Space_Scene";
const std::string kCrayons = "LivingRoom_Ingame_Organizing_Crayon_Scene";
const std::string kFrames = "LivingRoom_Ingame_Organizing_Frame_Scene";
const std::string kTools = "LivingRoom_Ingame_Organizing_ToolBox_Scene";
const std::string kToys = "LivingRoom_Ingame_Organizing_Toy_Scene";
const std::string kRecycling = "LivingRoom_Ingame_Organizing_Recycling_Scene";
const std::string kCars = "LivingRoom_Ingame_Organizing_ColorMatching_Scene";
const std::string kChest = "LivingRoom_Ingame_Organizing_TreasureChest_Scene";
const std::string kShapes = "LivingRoom_Ingame_Organizing_ShapeSort_Scene";
const std::string kOwners = "LivingRoom_Ingame_Organizing_ToyOwner_Scene";

class TidyUpPlay : public Playthrough, public testing::WithParamInterface<IVec2> {
protected:
    // Hides the base Start so that each run in this fixture gets the same preference and the
    // window size of the current parameter, such as 1280x720.
    void Start(std::vector<std::string> options) {
        options.insert(options.end(), {"--pref", "EndedLoginRewardKey=1", "--size",
                                       fmt::format("{}x{}", GetParam().x, GetParam().y)});
        Playthrough::Start(std::move(options));
    }

    /// Mibbo walks left with the joystick until the toy box is in view, and the child taps it.
    void TapTheToyBox() {
        // Looks for the box before each step, so none is taken if it is already in view. The limit
        // of ten ends the walk if it never appears, and the tap below is then left to report it.
        // The stick is located anew each time and pulled 90 to the left of its own point.
        for (int step = 0; step < 10 && Target("pr_livingroom_toybox").IsNull(); ++step) {
            const Json stick = Target("Joystick");
            Do(fmt::format("down Joystick\nmove {},{} 0.1\nwait 0.4\nup\nwait 0.4", stick["x"].AsInt() - 90,
                           stick["y"].AsInt()));
        }
        Do("tap pr_livingroom_toybox");
    }

    /// The pieces in view, by path.
    std::vector<std::string> Pieces(const std::string& kind) {
        std::vector<std::string> paths;
        // The reply is kept in a variable because, before C++23, a range-for over a chain of calls
        // on a temporary may lose the temporary before the first pass.
        const Json reply = Do("targets");
        for (const Json& target : reply["targets"].Items()) {
            if (target["path"].AsString().ends_with('/' + kind)) paths.push_back(target["path"].AsString());
        }
        return paths;
    }
    // The slotId ties a piece to its place: it completes slot_N for the crayons and is the index
    // into boxes, bins and owners in the tests below, so the order of those arrays is part of the
    // rule.
    int SlotIdOf(const std::string& piece) { return Get(piece)["fields"]["Frame3D"]["slotId"].AsInt(); }
    bool IsLocked(const std::string& piece) { return Get(piece)["fields"]["Frame3D"]["isLocked"].AsBool(); }

    /// Every crayon into the groove of its colour, the first after a try at the wrong one.
    void PutTheCrayonsAway() {
        const std::vector<std::string> crayons = Pieces("crayon");
        // A failed ASSERT leaves only this helper, not the test that called it. It stands before
        // front(), which needs a crayon to be there.
        ASSERT_EQ(crayons.size(), 8u);
        const std::string& first = crayons.front();
        const Vec3 home = Position(first);
        // Adding 4 modulo 8 gives a wrong groove for each id from 0 to 7: 1 becomes 5, and 6
        // becomes 10 % 8 = 2.
        Do(fmt::format("drag 0.8 {} slot_{}\nwait 0.4", first, (SlotIdOf(first) + 4) % 8));
        EXPECT_LT(glm::distance(Position(first), home), 1e-3f) << "a miss goes back";
        EXPECT_EQ(Traced("vibrate").size(), 1u) << "a miss shakes the device";
        for (const std::string& crayon : crayons) {
            Do(fmt::format("drag 0.8 {} slot_{}\nwait 0.3", crayon, SlotIdOf(crayon)));
            EXPECT_TRUE(IsLocked(crayon)) << crayon;
        }
    }
};

TEST_P(TidyUpPlay, TheToyBoxLeadsToTheCrayonsWhichGoHomeByColourThenOnAndHome) {
    Start({"--scene", kRoom});
    Do("until idle");
    TapTheToyBox();
    // It picks one of the games by chance; the games' pop-up leads to any other.
    Do("wait 1.5\nuntil idle");
    // The box may lead to any of these seven; shapes and owners are not among them, so a scene
    // added to the draw has to be added here.
    EXPECT_THAT((std::vector{kCrayons, kFrames, kTools, kToys, kRecycling, kCars, kChest}),
                Contains(Scene()));
    if (Scene() != kCrayons) {
        Do("tap MapButton\nwait 0.3\ntap game_crayon");
        AwaitScene(kCrayons);
    }
    Do("until sound 01.crayon_01_en 3\nwait 6");
    EXPECT_TRUE(IsActive("hint")) << "a finger shows a crayon to the child who waits";

    // While the games' pop-up is open, a crayon stays where it lies.
    const std::string crayon = Pieces("crayon").front();
    // The screen point is read before the pop-up opens, and the drag below goes by coordinates, so
    // the finger lands where the crayon was seen. It lets go at half the width and a fifth of the
    // height: 640,144 on 1280 by 720.
    const Json seen = Target(crayon);
    const Vec3 lying = Position(crayon);
    Do("tap MapButton\nwait 0.3");
    Do(fmt::format("drag 0.8 {},{} {},{}\nwait 0.3", seen["x"].AsInt(), seen["y"].AsInt(), GetParam().x / 2,
                   GetParam().y / 5));
    EXPECT_EQ(Position(crayon), lying);
    Do("tap CloseButton\nwait 0.3");

    PutTheCrayonsAway();
    Do("until sound 01.crayon_03_en 2\nuntil active ending_pemi 5\nuntil sound praise_cheer 8");
    EXPECT_THAT(TracedNames("sound"), IsSupersetOf({"01.crayon_BGM", "crayon_click", "yay_pemi"}));
    EXPECT_FALSE(IsActive("HomeButton")) << "the praise has the screen to itself";

    // Left alone, the praise closes and the playlist goes on.
    AwaitScene(kFrames);
    Do("tap HomeButton");
    AwaitScene(kRoom);
    EXPECT_THAT(TracedNames("sound"), Contains("button"));
}

TEST_P(TidyUpPlay, TheGameListLeadsHereAndFinishingCountsForTheMission) {
    const std::string missions = R"({"lastResetDate": "2027-03-10", "allMissionsCompleted": false,
        "rewardClaimed": false, "activeMissions":
        [{"missionId": "game_Organizing", "currentProgress": 0, "targetCount": 1, "isCompleted": false}]})";
    // The record is stored as a string holding JSON, hence the extra dump here and the second
    // parse at the end.
    Start({"--scene", kRoom, "--locale", "ko_KR", "--pref", "DailyMissionSaveData=" + Json(missions).Dump()});
    Do("until idle");
    Do("tap btn_tablet\nwait 0.8\ntap btn_game\nwait 0.8");
    // The list scrolls to the game.
    for (int swipe = 0; swipe < 4 && Target("btn_tidyingUp").IsNull(); ++swipe) {
        // Swipes from three quarters of the width to one quarter at half height: 960,360 to
        // 320,360 on 1280 by 720. The loop stops as soon as the button can be found, and after
        // four swipes at the latest.
        Do(fmt::format("drag 0.6 {0},{1} {2},{1}\nwait 0.5", GetParam().x * 3 / 4, GetParam().y / 2,
                       GetParam().x / 4));
    }
    Do("tap btn_tidyingUp");
    AwaitScene(kCrayons);
    Do("until sound 01.crayon_01_ko 3\nwait 3");
    PutTheCrayonsAway();
    Do("until sound 01.crayon_03_ko 2\nuntil sound praise_cheer 10");
    EXPECT_TRUE(
        Json::Parse(Pref("DailyMissionSaveData").AsString())["activeMissions"].At(0)["isCompleted"].AsBool());
}

/// A game in which each piece has one place of its own, as its name says: `piece_NAME` goes to `place_NAME`.
struct OneToOne {
    // tile is what is tapped in the pop-up, next is the scene the playlist goes on to, and piece
    // and place are prefixes to which a name is added.
    std::string scene, next, tile, piece, place;
    // names[0] is tried on the place of names[3], so a game needs at least four different names.
    std::vector<std::string> names;
    /// The words, first, while the finger shows and at the end; the sound of a piece in place; the cheer.
    std::string intro, motivation, ending, lockSound, cheer, cheerer;
};

// The values are matched by position, so a new member of OneToOne has to be filled in here at the
// same place; two strings in the wrong order would still compile.
const OneToOne kOneToOne[] = {
    {kFrames,
     kTools,
     "game_frame",
     "picture_",
     "spot_",
     {"round", "wide", "heart", "tall", "square", "oval"},
     "03.frame_01_en",
     "03.frame_02_en",
     "03.frame_03_en",
     "frame_hang",
     "yay_pemi",
     "ending_pemi"},
    {kTools,
     kToys,
     "game_toolbox",
     "tool_",
     "shadow_",
     {"hammer", "wrench", "screwdriver", "saw", "pliers", "brush"},
     "08.tool_01_en",
     "08.tool_02_en",
     "08.tool_03_en",
     "tool_clack",
     "04_done",
     "ending_tasko"},
};

TEST_P(TidyUpPlay, ThePopUpLeadsToEachGameWhosePiecesGoToTheirOwnPlaces) {
    for (const OneToOne& game : kOneToOne) {
        SCOPED_TRACE(game.scene);
        Start({"--scene", kCrayons});
        Do("until idle\ntap MapButton\nwait 0.3\ntap " + game.tile);
        AwaitScene(game.scene);
        // A finger shows a piece to the child who waits, as the voice says where it goes.
        Do(fmt::format("until sound {} 3\nuntil sound {} 8", game.intro, game.motivation));
        // Counting over all the names shows that a single hint is up without fixing which piece it
        // is for.
        EXPECT_EQ(std::ranges::count_if(game.names,
                                        [&](const std::string& name) { return IsActive("hint_" + name); }),
                  1);

        const std::string first = game.piece + game.names[0];
        const Vec3 home = Position(first);
        // For the frames this is picture_round on spot_tall, for the tools tool_hammer on
        // shadow_saw.
        Do(fmt::format("drag 0.8 {} {}{}\nwait 0.4", first, game.place, game.names[3]));
        EXPECT_EQ(Position(first), home) << "a miss goes back";
        EXPECT_THAT(TracedNames("sound"), Contains(testing::StartsWith("wrong0")));
        for (const std::string& name : game.names) {
            Do(fmt::format("drag 0.8 {0}{2} {1}{2}\nwait 0.3", game.piece, game.place, name));
            EXPECT_LT(glm::distance(Position(game.piece + name), Position(game.place + name)), 1e-3f) << name;
        }
        // In place, they are there for good.
        Do(fmt::format("drag 0.8 {} {}{}\nwait 0.3", first, game.place, game.names[3]));
        // After the same wrong drag as before, the piece must now be in its own place and not back
        // at home.
        EXPECT_LT(glm::distance(Position(first), Position(game.place + game.names[0])), 1e-3f);
        Do(fmt::format("until sound {} 2\nuntil active {} 5\nuntil sound praise_cheer 8", game.ending,
                       game.cheerer));
        EXPECT_THAT(TracedNames("sound"), IsSupersetOf({game.lockSound, game.cheer}));

        // Left alone, the praise closes and the playlist goes on.
        AwaitScene(game.next);
    }
}

TEST_P(TidyUpPlay, EachToyGoesIntoTheBoxOfItsKind) {
    Start({"--scene", kCrayons});
    Do("until idle\ntap MapButton\nwait 0.3\ntap game_toy");
    AwaitScene(kToys);
    Do("until sound 02.toy_01_en 3\nwait 2");
    const std::vector<std::string> toys = {"bus",  "zoomcar", "firetruck", "rex",    "horn",
                                           "dash", "rabbit",  "bear",      "unicorn"};
    // A toy's slotId indexes this array: 0 is the cars, 1 the dinosaurs and 2 the soft toys.
    // Another order would carry the toys to the wrong boxes.
    const std::string boxes[] = {"box_cars", "box_dinosaurs", "box_soft_toys"};
    // The finger rests a moment on the box before it lets go, as a child's does.
    const auto carry = [&](const std::string& toy, const std::string& to) {
        Do(fmt::format("down toy_{}\nmove {} 0.8\nwait 0.3\nup\nwait 0.5", toy, to));
    };
    const Vec3 home = Position("toy_rex");
    carry("rex", "box_cars");
    EXPECT_LT(glm::distance(Position("toy_rex"), home), 1e-3f) << "a dinosaur is no car";
    for (const std::string& toy : toys) {
        carry(toy, boxes[SlotIdOf("toy_" + toy)]);
        EXPECT_TRUE(IsLocked("toy_" + toy)) << toy;
    }
    Do("until sound 02.toy_02_en 2\nuntil active ending_mibbo 5\nuntil sound praise_cheer 8");
    EXPECT_THAT(TracedNames("sound"), IsSupersetOf({"toy_plop", "yay_mibbo"}));
    AwaitScene(kRecycling);
}

TEST_P(TidyUpPlay, TheRecyclablesGoInTheirBinsAndTheBroomSweepsTheRubbishAway) {
    Start({"--scene", kCrayons});
    Do("until idle\ntap MapButton\nwait 0.3\ntap game_recycling");
    AwaitScene(kRecycling);
    Do("until sound 04.trash_01_en 3\nwait 3");
    const std::string bins[] = {"bin_bottles", "bin_paper", "bin_cans"};
    std::vector<std::string> recyclables;
    const Json reply = Do("targets");
    for (const Json& target : reply["targets"].Items()) {
        const std::string name = target["name"].AsString();
        if (name.starts_with("bottle_") || name.starts_with("paper_") || name.starts_with("can_"))
            recyclables.push_back(name);
    }
    // Without this count an empty list would skip the loop below, and the sorting would go
    // unchecked.
    ASSERT_EQ(recyclables.size(), 6u);
    for (const std::string& thing : recyclables) {
        Do(fmt::format("down {}\nmove {} 0.8\nwait 0.3\nup\nwait 0.6", thing, bins[SlotIdOf(thing)]));
        EXPECT_TRUE(IsLocked(thing)) << thing;
    }
    EXPECT_THAT(TracedNames("sound"), IsSupersetOf({"trash_tong", "bin_drop"}));

    // To and fro along the floor with the broom, till the rubbish is gone.
    Do("down broom");
    const int floor = GetParam().y * 3 / 4;
    // The finger stays down over these Do calls until the up below, so the broom is held
    // throughout. Each round goes there and back between a twelfth and eleven twelfths of the
    // width: on 1280 by 720 from 106 to 1173 at height 540.
    for (int sweep = 0; sweep < 8; ++sweep) {
        Do(fmt::format("move {},{} 0.3\nmove {},{} 0.3", GetParam().x / 12, floor, GetParam().x * 11 / 12,
                       floor));
    }
    Do("up");
    for (const char* rubbish : {"trash_peel", "trash_core", "trash_wrapper", "trash_crumbs"})
        EXPECT_FALSE(IsActive(rubbish)) << rubbish;
    Do("until active ending_mum 5\nuntil sound praise_cheer 8");
    EXPECT_THAT(TracedNames("sound"), IsSupersetOf({"broom", "04.trash_04_en", "02_yeah"}));
    AwaitScene(kCars);
}

TEST_P(TidyUpPlay, CarsDroppedOnEachOtherSwapUntilEachIsInTheBayOfItsColour) {
    Start({"--scene", kCrayons});
    Do("until idle\ntap MapButton\nwait 0.3\ntap game_colormatch");
    AwaitScene(kCars);
    Do("until sound 05.toycar_01_en 3\nuntil sound 05.toycar_02_en 8");
    const std::vector<std::string> colours = {"coral", "sun", "leaf", "sky", "plum"};
    // Finds a car by where it stands and dereferences the result directly, so it may be called
    // only while a car rests in that bay. The wait after each drop below gives the swap time to
    // end first.
    const auto carIn = [&](int bay) {
        return *std::ranges::find_if(colours, [&](const std::string& colour) {
            return glm::distance(Position("car_" + colour), Position(fmt::format("bay_{}", bay))) < 1e-3f;
        });
    };
    // Dropping the right car on the one in its place swaps the two, so this bay is done and the
    // earlier ones stay untouched. If sun stands in bay 0 and coral in bay 3, coral goes to 0 and
    // sun to 3. Once four bays are right the fifth is too, so four swaps are enough.
    for (int bay = 0; bay < 5; ++bay) {
        const std::string own = colours[bay];
        const std::string there = carIn(bay);
        if (there == own) continue;
        Do(fmt::format("down car_{}\nmove car_{} 0.8\nwait 0.3\nup\nwait 0.6", own, there));
        EXPECT_EQ(carIn(bay), own);
    }
    Do("until active ending_tasko 8\nuntil sound praise_cheer 8");
    EXPECT_THAT(TracedNames("sound"), IsSupersetOf({"05.toycar_03_en", "trumpet"}));
    AwaitScene(kChest);
}

TEST_P(TidyUpPlay, ThreeTapsOpenTheChestWhoseTreasuresGoOnTheShelfAndRubbishInTheBins) {
    Start({"--scene", kCrayons});
    Do("until idle\ntap MapButton\nwait 0.3\ntap game_chest");
    AwaitScene(kChest);
    // The first tap is followed by a long wait to bring out the hint; the two taps after it make
    // up the three.
    Do("until sound 06.treasure_01_en 3\nwait 3\ntap chest\nwait 3.5");
    EXPECT_TRUE(IsActive("chest_hint")) << "a hand shows where to tap";
    Do("tap chest\nwait 0.6\ntap chest\nwait 2");
    EXPECT_THAT(TracedNames("sound"), IsSupersetOf({"treasurebox_touchmp3", "teleport_appear", "shine"}));
    std::vector<std::string> treasures, rubbish;
    const Json reply = Do("targets");
    for (const Json& target : reply["targets"].Items()) {
        const std::string name = target["name"].AsString();
        if (name.starts_with("treasure_")) treasures.push_back(name);
        if (name.starts_with("junk_")) rubbish.push_back(name);
    }
    ASSERT_EQ(treasures.size(), 5u);
    ASSERT_EQ(rubbish.size(), 3u);
    // Rubbish has no place on the shelf.
    Do(fmt::format("drag 0.8 {} spot_0\nwait 0.4", rubbish[0]));
    // The miss has to be tried before the shelf is filled, because from then on rubbish let go
    // anywhere is taken away.
    EXPECT_TRUE(IsActive(rubbish[0]));
    EXPECT_THAT(TracedNames("sound"), Contains(testing::StartsWith("wrong0")));
    for (std::size_t i = 0; i < treasures.size(); ++i) {
        // Which treasure goes on which spot is free: the pairs come from the order of the listing,
        // and slotId is not consulted.
        Do(fmt::format("down {}\nmove spot_{} 0.8\nwait 0.3\nup\nwait 0.5", treasures[i], i));
        EXPECT_TRUE(IsLocked(treasures[i])) << treasures[i];
    }
    // Once the shelf is full, rubbish let go anywhere flies into a bin.
    for (const std::string& junk : rubbish) {
        Do(fmt::format("drag 0.6 {} {},{}\nwait 0.5", junk, GetParam().x / 2, GetParam().y / 3));
        EXPECT_FALSE(IsActive(junk)) << junk;
    }
    Do("until active ending_pemi 8\nuntil sound praise_cheer 8");
    EXPECT_THAT(TracedNames("sound"), IsSupersetOf({"teleport_disappear", "06.treasure_03_en", "02_yeah"}));
    AwaitScene(kShapes);
}

TEST_P(TidyUpPlay, ShapesFromTheBeltGoIntoTheHolesOfTheirShape) {
    Start({"--scene", kCrayons});
    Do("until idle\ntap MapButton\nwait 0.3\ntap game_shapesort");
    AwaitScene(kShapes);
    Do("until sound 07.shape_01_en 3\nwait 1");
    std::vector<std::string> pieces, holes;
    const Json reply = Do("targets");
    for (const Json& target : reply["targets"].Items()) {
        const std::string path = target["path"].AsString();
        if (target["name"].AsString().starts_with("shape_")) pieces.push_back(target["name"].AsString());
        // The path is kept from panel_ on, so that holes of the same name in the two panels stay
        // apart. A hole outside any panel_ would make substr throw.
        if (target["name"].AsString().starts_with("hole_")) holes.push_back(path.substr(path.find("panel_")));
    }
    ASSERT_EQ(holes.size(), 4u) << "two panels of two holes";
    const Vec3 riding = Position(pieces[0]);
    Do("wait 1");
    EXPECT_LT(Position(pieces[0]).x, riding.x) << "the belt carries the pieces along";
    for (const std::string& hole : holes) {
        const int id = Get(hole)["fields"]["Slot3D"]["slotId"].AsInt();
        // Pieces may share a shape, so one already locked in another hole is passed over. The
        // piece is then picked up by name, not by a stored point, because the belt keeps moving
        // it.
        const auto piece = std::ranges::find_if(
            pieces, [&](const std::string& name) { return SlotIdOf(name) == id && !IsLocked(name); });
        ASSERT_NE(piece, pieces.end()) << hole;
        Do(fmt::format("down {}\nmove {} 0.8\nwait 0.3\nup\nwait 0.5", *piece, hole));
        EXPECT_TRUE(IsLocked(*piece)) << *piece;
    }
    Do("until active ending_mibbo 8\nuntil sound praise_cheer 8");
    EXPECT_THAT(TracedNames("sound"), IsSupersetOf({"shape_click", "07.shape_03_en", "trumpet"}));
    AwaitScene(kOwners);
}

TEST_P(TidyUpPlay, ToysSwappedBetweenTheirHoldersGoBackToTheirOwners) {
    Start({"--scene", kCrayons});
    Do("until idle\ntap MapButton\nwait 0.3\ntap game_owner");
    AwaitScene(kOwners);
    Do("wait 4");
    const std::string owners[] = {"owner_mibbo", "owner_pemi", "owner_tasko"};
    // Each toy in view, with whose it is and who holds it.
    const auto held = [&] {
        std::vector<std::tuple<std::string, int, int>> toys;
        const Json reply = Do("targets");
        for (const Json& target : reply["targets"].Items()) {
            const std::string name = target["name"].AsString();
            if (!name.starts_with("toy_")) continue;
            // The holder is read from the path, which contains the owner's name. Without a match
            // the distance to the end gives 3, which is no owner's index.
            const auto holder = std::ranges::find_if(owners, [&](const std::string& owner) {
                return target["path"].AsString().find(owner) != std::string::npos;
            });
            toys.emplace_back(name, SlotIdOf(name), static_cast<int>(holder - std::begin(owners)));
        }
        return toys;
    };
    ASSERT_EQ(held().size(), 3u);
    for (const auto& [toy, whose, holder] : held())
        EXPECT_NE(whose, holder) << toy << " starts with someone else";

    // Let go between two of them, a toy goes back to the one who held it.
    const std::string first = std::get<0>(held().front());
    const Vec3 home = Position(first);
    Do(fmt::format("drag 0.8 {} {},{}\nwait 0.5", first, GetParam().x * 5 / 16, GetParam().y / 2));
    EXPECT_LT(glm::distance(Position(first), home), 1e-3f);
    // A toy that has reached its owner drops out of held, which ends the loop. Say mibbo holds
    // pemi's toy, pemi tasko's and tasko mibbo's. Pemi's toy dropped on the one pemi holds puts
    // pemi right and leaves tasko's with mibbo; that one dropped on the toy tasko holds puts both
    // others right. Two swaps are enough, and the limit of three stops a loop that gets nowhere.
    for (int swap = 0; swap < 3 && !held().empty(); ++swap) {
        const auto toys = held();
        const auto& [toy, whose, holder] = toys.front();
        const auto rightful =
            std::ranges::find_if(toys, [&](const auto& other) { return std::get<2>(other) == whose; });
        ASSERT_NE(rightful, toys.end());
        Do(fmt::format("down {}\nmove {} 0.8\nwait 0.3\nup\nwait 1.2", toy, std::get<0>(*rightful)));
    }
    EXPECT_TRUE(held().empty()) << "each owner has taken their own";
    Do("until active ending 8\nuntil sound praise_cheer 8");
    EXPECT_THAT(TracedNames("sound"), Contains("trumpet"));
    AwaitScene(kCrayons);
}

TEST_P(TidyUpPlay, ADevelopersChooserLeadsIntoAnyOfTheGames) {
    Start({"--scene", "Temp_OrganizingScene", "--developer"});
    Do("until idle\ntap chest");
    AwaitScene(kChest);
    // Home leads to the living room, not back to the chooser the game was entered from.
    Do("tap HomeButton");
    AwaitScene(kRoom);
}

TEST_P(TidyUpPlay, RandomFingersBreakNothing) {
    // No expectations are written here, so a run fails only through what the fixture itself
    // reports. The two seeds are fixed, not drawn anew.
    for (const char* seed : {"3", "11"}) {
        Start({"--scene", kCrayons, "--seed", seed});
        Do("until idle\nmonkey 40");
    }
}

// The sizes differ in shape, 16:9 and 4:3, which is why the tests work out their screen points
// from GetParam. The lambda gives suffixes such as 1280x720, as test names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, TidyUpPlay, testing::Values(IVec2{1280, 720}, IVec2{1024, 768}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

}  // namespace
}  // namespace mibbo
