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

class TidyUpPlay : public Playthrough, public testing::WithParamInterface<IVec2> {
protected:
    void Start(std::vector<std::string> options) {
        options.insert(options.end(), {"--developer", "--pref", "EndedLoginRewardKey=1", "--size",
                                       fmt::format("{}x{}", GetParam().x, GetParam().y)});
        Playthrough::Start(std::move(options));
    }

    /// Mibbo walks left with the joystick until the toy box is in view, and the child taps it.
    void TapTheToyBox() {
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
        const Json reply = Do("targets");
        for (const Json& target : reply["targets"].Items()) {
            if (target["path"].AsString().ends_with('/' + kind)) paths.push_back(target["path"].AsString());
        }
        return paths;
    }
    int SlotIdOf(const std::string& piece) { return Get(piece)["fields"]["Frame3D"]["slotId"].AsInt(); }
    bool IsLocked(const std::string& piece) { return Get(piece)["fields"]["Frame3D"]["isLocked"].AsBool(); }

    /// Every crayon into the groove of its colour, the first after a try at the wrong one.
    void PutTheCrayonsAway() {
        const std::vector<std::string> crayons = Pieces("crayon");
        ASSERT_EQ(crayons.size(), 8u);
        const std::string& first = crayons.front();
        const Vec3 home = Position(first);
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
    // The toy box picks one of the games by chance: this seed gives the crayons.
    Start({"--scene", kRoom, "--seed", "2"});
    Do("until idle");
    TapTheToyBox();
    AwaitScene(kCrayons);
    Do("until sound 01.crayon_01_en 3\nwait 6");
    EXPECT_TRUE(IsActive("hint")) << "a finger shows a crayon to the child who waits";

    // While the games' pop-up is open, a crayon stays where it lies.
    const std::string crayon = Pieces("crayon").front();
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

TEST_P(TidyUpPlay, ThePopUpLeadsToThePicturesWhichHangOnTheirShapes) {
    Start({"--scene", kCrayons});
    Do("until idle\ntap MapButton\nwait 0.3\ntap game_frame");
    AwaitScene(kFrames);
    // A finger shows a picture to the child who waits, as Pemi says where it goes.
    Do("until sound 03.frame_01_en 3\nuntil sound 03.frame_02_en 8");
    const auto shown = [&] {
        return std::ranges::count_if(
            std::vector<std::string>{"round", "wide", "heart", "tall", "square", "oval"},
            [&](const std::string& shape) { return IsActive("hint_" + shape); });
    };
    EXPECT_EQ(shown(), 1);

    const Vec3 leaning = Position("picture_round");
    Do("drag 0.8 picture_round spot_square\nwait 0.4");
    EXPECT_EQ(Position("picture_round"), leaning) << "a miss goes back to where it leant";
    EXPECT_THAT(TracedNames("sound"), Contains(testing::StartsWith("wrong0")));
    for (const char* shape : {"round", "wide", "heart", "tall", "square", "oval"}) {
        Do(fmt::format("drag 0.8 picture_{0} spot_{0}\nwait 0.3", shape));
        EXPECT_LT(glm::distance(Position(fmt::format("picture_{}", shape)),
                                Position(fmt::format("spot_{}", shape))),
                  1e-3f)
            << shape;
    }
    // Hung, they are there for good.
    Do("drag 0.8 picture_round spot_oval\nwait 0.3");
    EXPECT_LT(glm::distance(Position("picture_round"), Position("spot_round")), 1e-3f);
    Do("until sound 03.frame_03_en 2\nuntil active ending_pemi 5\nuntil sound praise_cheer 8");
    EXPECT_THAT(TracedNames("sound"), IsSupersetOf({"frame_hang", "yay_pemi"}));

    // The last of the playlist leads to the first.
    AwaitScene(kCrayons);
}

TEST_P(TidyUpPlay, RandomFingersBreakNothing) {
    for (const char* seed : {"3", "11"}) {
        Start({"--scene", kCrayons, "--seed", seed});
        Do("until idle\nmonkey 40");
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, TidyUpPlay, testing::Values(IVec2{1280, 720}, IVec2{1024, 768}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

}  // namespace
}  // namespace mibbo
