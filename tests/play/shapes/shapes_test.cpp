#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/polyline.h"
#include "support/playthrough.h"

namespace mibbo {
namespace {

const std::string kRoom = "BabyRoom_Space_Scene";

class ShapesPlay : public Playthrough, public testing::WithParamInterface<IVec2> {
protected:
    /// Where a point of the world is on the screen, from its top left: the game shows 1920 x 1080 pixels, a
    /// hundred to a unit, and more along one side.
    std::string OnScreen(Vec2 world) const {
        const Vec2 screen(GetParam());
        const float scale = std::min(screen.y / 10.8f, screen.x / 19.2f);
        return fmt::format("{:.0f},{:.0f}", screen.x / 2 + world.x * scale, screen.y / 2 - world.y * scale);
    }

    /// Pulls the handle of the line that is shown along its path to its star, and lets go.
    void TraceLine(const std::string& line) {
        const Json got = Get(line);
        const Vec3 at{got["position"].At(0).AsFloat(), got["position"].At(1).AsFloat(), 0};
        const std::vector<Vec2> path =
            Polyline::Spaced(Polyline::FromJson(got["fields"]["TracingLineController"]["path"]), 30);
        std::string moves = "down " + OnScreen(Vec2(at) + path.front() / 100.f);
        for (const Vec2& point : path) moves += "\nmove " + OnScreen(Vec2(at) + point / 100.f) + " 0.03";
        Do(moves + "\nwait 0.1\nup\nwait 1.8");
    }

    /// Each line of the fruit that stands, in turn, and its finishing.
    void TraceFruit(int lines) {
        for (int line = 1; line <= lines; ++line) {
            Do(fmt::format("until active line_{} 3", line));
            TraceLine(fmt::format("line_{}", line));
        }
    }
};

TEST_P(ShapesPlay, FromTheShapeSorterEveryLineOfEveryFruitToThePraiseAndHome) {
    Start({"--scene", kRoom, "--pref", "EndedLoginRewardKey=1", "--size",
           fmt::format("{}x{}", GetParam().x, GetParam().y)});
    Do("until idle");
    // On a tablet the sorter stands beyond the edge: Mibbo walks towards it first.
    const bool toTheRight = Position("pr_babyroom_shapes").x > Position("Player_mibbo").x;
    const float stick = toTheRight ? 0.3f : 0.01f;
    Do(fmt::format("down Joystick\nmove {:.0f},{:.0f} 0.1\nwait 1\nup\nwait 1",
                   stick * static_cast<float>(GetParam().x), 0.86f * static_cast<float>(GetParam().y)));
    Do("tap pr_babyroom_shapes");
    AwaitScene("GamePlayer");
    Do("wait 1.5");
    for (const auto& [fruit, lines] : {std::pair{"shape_apple", 2},
                                       {"shape_carrot", 3},
                                       {"shape_pear", 2},
                                       {"shape_cucumber", 4},
                                       {"shape_strawberry", 3}}) {
        TraceFruit(lines);
        // It says its name, bows out, and the next comes.
        Do(fmt::format("until sound {}_en 8\nwait 3.6", fruit));
    }
    Do("until sound praise_cheer 8\nwait 1.2");
    EXPECT_THAT(TracedNames("sound"), testing::IsSupersetOf({"shape_start", "shape_touch", "shape_done",
                                                             "shape_ending", "shape_end01", "shape_end02"}));
    Do("tap btn_home");
    AwaitScene(kRoom);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, ShapesPlay, testing::Values(IVec2{1280, 720}, IVec2{1024, 768}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

// Home while a line is being pulled and the game's tune plays: nothing of the game sounds on in the room.
TEST_P(ShapesPlay, LeavingMidLineLeavesNoneOfItsSoundsRunning) {
    Start({"--game", "ShapeGameData", "--size", fmt::format("{}x{}", GetParam().x, GetParam().y)});
    Do("until idle\nuntil active line_1 3\nwait 1.5\ndown handle\nwait 0.2");
    Do("up\ntap HomeButton");
    AwaitScene(kRoom);
    Do("wait 1");
    const Json reply = Do("sounds");
    for (const Json& sound : reply["sounds"].Items())
        EXPECT_FALSE(sound["name"].AsString().starts_with("shape_")) << sound["name"].AsString();
}

using ShapesMonkey = Playthrough;

TEST_F(ShapesMonkey, RandomFingersBreakNothing) {
    for (const char* seed : {"1", "2"}) {
        Start({"--game", "ShapeGameData", "--seed", seed});
        Do("until idle\nmonkey 40");
    }
}

}  // namespace
}  // namespace mibbo
