/*
 * Plays the skeleton game from the title through the workbench, on a 16:9 and on a 4:3 screen. The
 * ball is first dropped short, which must send it back, then carried to the basket, which must
 * bring the praise. Drop points are given through At in shares of the screen, so that one script
 * fits both sizes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

const std::string kGame = "Workbench_Ingame_Skeleton";
constexpr float kHintSeconds = 4;

class SkeletonPlay : public Playthrough, public testing::WithParamInterface<IVec2> {
protected:
    /// A point given in shares of the screen, from its top left.
    std::string At(float x, float y) const {
        // The share 0.5, 0.4 becomes 640,288 at 1280x720 and 512,307 at 1024x768.
        return fmt::format("{:.0f},{:.0f}", x * GetParam().x, y * GetParam().y);
    }
};

TEST_P(SkeletonPlay, ADeveloperCarriesTheBallToTheBasketIsPraisedAndGoesBack) {
    Start({"--scene", "Title_Scene", "--developer", "--size",
           fmt::format("{}x{}", GetParam().x, GetParam().y)});
    Do("until idle\nwait 1\ntap btn_workbench\nuntil idle\ntap open_skeleton");
    Do(fmt::format("until scene {}\nuntil idle\nuntil active hint 0.5", kGame));

    const Vec3 spot = Position("ball");
    Do("drag 1 ball " + At(0.5f, 0.4f) + "\nwait 0.5");
    EXPECT_EQ(Position("ball"), spot) << "dropped short of the basket, it goes back";
    EXPECT_FALSE(IsActive("hint")) << "the touch put it off";
    // The hint has half a second of grace beyond kHintSeconds, so it must be back within 4.5
    // seconds.
    Do(fmt::format("until active hint {}", kHintSeconds + 0.5f));

    Do("drag 1.5 ball " + At(0.5f, 0.4f) + ' ' + At(0.76f, 0.55f));
    Do("until sound skeleton_plop 1\nuntil sound praise_cheer 3\nwait 1.2");
    EXPECT_FALSE(IsActive("hint"));
    EXPECT_NEAR(Position("ball").x, Position("basket_mouth").x, 1e-3f);

    Do("tap btn_home\nuntil scene ShellWorkbench\nuntil idle");
    EXPECT_THAT(TracedNames("sound"), testing::Contains("button"));
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, SkeletonPlay, testing::Values(IVec2{1280, 720}, IVec2{1024, 768}),
                         [](const auto& run) { return fmt::format("{}x{}", run.param.x, run.param.y); });

}  // namespace
}  // namespace mibbo
