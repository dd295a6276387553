/*
 * Exercises the developer's workbench scene: arrival points, the praise panel, the way there from
 * the title, and downloading and deleting a game's data. The tests drive it by touches and read
 * positions, labels and the camera's mask back. Label gives a button's text, which is where the
 * download state shows, and Count searches the whole object tree, so that a second copy of a
 * lasting object is found.
 */
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

class WorkbenchPlay : public Playthrough {
protected:
    std::string Label(const std::string& button) { return TextOf(button + "/label"); }

    int Count(const std::string& name) {
        const Json tree = Do("tree");
        return std::ranges::count_if(tree["objects"].Items(), [&](const Json& object) {
            // The slash put before both sides makes whole names match: UIRootCanvas is found at
            // the root or under a parent, but MyUIRootCanvas is not counted.
            return ('/' + object["path"].AsString()).ends_with('/' + name);
        });
    }
};

TEST_F(WorkbenchPlay, MibboArrivesAtTheNamedPointOrElseTheDefault) {
    Start({"--scene", "ShellWorkbench", "--size", "1024x768"});
    Do("until idle");
    EXPECT_EQ(Pref("policy_agree"), Json(1));
    EXPECT_FLOAT_EQ(Position("Visitor").x, -2.5f);
    Do("tap spawn_Door\nuntil idle");
    EXPECT_FLOAT_EQ(Position("Visitor").x, -3.9f);
    Do("tap spawn_Unknown\nuntil idle");
    EXPECT_FLOAT_EQ(Position("Visitor").x, -2.5f);
}

TEST_F(WorkbenchPlay, ThePraisePanelTakesTheTouchesUntilItIsLeft) {
    Start({"--scene", "ShellWorkbench", "--locale", "zh_CN"});
    const auto seen = [&] { return Get("Main Camera")["fields"]["Camera"]["cullingMask"]; };
    Do("until idle");
    const Json everything = seen();
    Do("tap praise_timed\nuntil sound praise_cheer\nwait 1.2");
    EXPECT_TRUE(IsActive("ani_prize_en"));
    // A single target is left while the panel is up, so the workbench's own buttons take no
    // touches.
    EXPECT_EQ(Do("targets")["targets"].Size(), 1);
    EXPECT_NE(seen(), everything) << "nothing is drawn beneath it";
    Do("tap btn_next\nuntil gone btn_next 0.1");
    EXPECT_EQ(seen(), everything);

    Do("tap praise_waiting\nwait 10\ntap btn_home\nuntil idle");
    EXPECT_EQ(Scene(), "ShellWorkbench");
    EXPECT_FALSE(IsActive("btn_replay"));
}

TEST_F(WorkbenchPlay, OnlyADeveloperGetsThereAndTheTitleBringsNoSecondSetOfLastingObjects) {
    Start({"--scene", "Title_Scene"});
    Do("until idle");
    EXPECT_FALSE(IsActive("btn_workbench"));

    Start({"--scene", "Title_Scene", "--developer"});
    // Going to the workbench and back enters the title twice in one run, which is when a second
    // set would show up.
    Do("until idle\nwait 1\ntap btn_workbench\nuntil idle\ntap btn_home\nuntil idle");
    EXPECT_EQ(Scene(), "Title_Scene");
    for (const char* name : {"OrvSoundManager", "UIRootCanvas", "PopupManager", "TransitionManager"})
        EXPECT_EQ(Count(name), 1) << name;
}

TEST_F(WorkbenchPlay, ATapDownloadsAKeyAndALongPressDeletesIt) {
    Start({"--developer", "--pref", "policy_agree=1"});
    Do("until active btn_ok\nwait 0.5\ntap btn_ok\nuntil scene Title_Scene\nwait 2\ntap btn_workbench\nuntil "
       "idle");
    // Kept for the end of the test: after the deletion the label must return to this same size.
    const std::string missing = Label("SurpriseEggData");
    EXPECT_THAT(missing, testing::MatchesRegex(R"(SurpriseEggData \([0-9]+K?B\))"));

    Do("tap SurpriseEggData\nwait 1\ntap CancelButton\nwait 1");
    EXPECT_EQ(Label("SurpriseEggData"), "SurpriseEggData (Canceled)");
    Do("tap SurpriseEggData\nwait 1\ntap ConfirmButton\nuntil gone ProgressBar\nwait 3");
    EXPECT_EQ(Label("SurpriseEggData"), "SurpriseEggData (Downloaded)");

    // The button is held for 1.2 seconds to make a long press, and the label is read soon after
    // the release, while it still reports the deletion.
    Do("down SurpriseEggData\nwait 1.2\nup\nwait 0.2");
    EXPECT_EQ(Label("SurpriseEggData"), "SurpriseEggData (Deleted)") << "the release is no tap";
    Do("wait 1.5");
    EXPECT_EQ(Label("SurpriseEggData"), missing);
}

}  // namespace
}  // namespace mibbo
