/*
 * Drives a running app with text commands and judges it by the JSON that it answers, so each test
 * is a short script with checks between its steps. Start launches the app with options, Do sends
 * one or more commands separated by line breaks and returns a reply, and Get, TextOf, Position and
 * Traced read the state that the commands left behind. The order within a script matters: most
 * wait for "until idle" before the first tap, and then for the sound, object or scene that the tap
 * should bring. Two of the tests start the app more than once, to compare runs or to see what was
 * stored.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::HasSubstr;
using testing::Not;
using DriverTest = Playthrough;

TEST_F(DriverTest, ATouchReachesAnimationSoundAndText) {
    Start({"--scene", "Workshop"});
    Do("until idle\ntap btn_cheer\nuntil sound cheer 1\nuntil active praise 1");
    EXPECT_EQ(Get("bear")["state"], "cheer");
    EXPECT_EQ(TextOf("praise"), "Hooray!");

    std::vector<std::string> targets;
    // The reply is kept in a variable of its own because the loop walks over a part of it.
    const Json reply = Do("targets");
    for (const Json& target : reply["targets"].Items())
        targets.push_back(target["name"].AsString() + " " + target["kind"].AsString());
    // The kind tells a button of the interface from a thing in the room. Only these two have to be
    // there, so more targets in the scene do not break the test.
    EXPECT_THAT(targets, testing::IsSupersetOf({"btn_cheer ui", "bear world"}));
}

TEST_F(DriverTest, TheSoundsAreWhatPlaysNowAndEndWithIt) {
    Start({"--scene", "Workshop"});
    Do("until idle\ntap btn_cheer\nuntil sound cheer 1");
    // Asks anew at each call, so that the same question can be put while the clip plays and after
    // it has ended.
    const auto sounding = [&] {
        std::vector<std::string> names;
        const Json reply = Do("sounds");
        for (const Json& sound : reply["sounds"].Items()) names.push_back(sound["name"].AsString());
        return names;
    };
    EXPECT_THAT(sounding(), testing::Contains("cheer"));
    // Long enough for the clip to run out. The list must then be without it, although the sound
    // did play in this run.
    Do("wait 10");
    EXPECT_THAT(sounding(), Not(testing::Contains("cheer")));
}

// At the hallway's left end the living room's door is a sliver at the edge, behind the sunflowers.
TEST_F(DriverTest, EachWorldTargetIsWhereATapReachesIt) {
    // Each call starts the app afresh, goes through the bathroom's door and holds the joystick to
    // the left. The finger stays down across the separate Do calls until "up" lets go.
    const auto walkToTheHallwaysLeftEnd = [&] {
        Start({"--scene", "BathRoom_Space_Scene"});
        Do("until idle\ntap door_hallway\nuntil scene Hallway_Space_Scene\nuntil idle\ndown Joystick\nmove "
           "43,591 0.05");
        // He walks in steps of 0.1 and is looked at after each, so he stops soon after passing
        // 5.2. The limit of 60 steps turns a blocked path into a failure instead of an endless
        // loop.
        for (int step = 0; Position("Player_mibbo").x > 5.2f; ++step) {
            ASSERT_LT(step, 60) << "he never reached the left end";
            Do("wait 0.1");
        }
        Do("up\nwait 0.3");
    };
    walkToTheHallwaysLeftEnd();
    std::vector<std::string> names;
    const Json reply = Do("targets");
    for (const Json& target : reply["targets"].Items())
        if (target["kind"].AsString() == "world") names.push_back(target["name"].AsString());
    ASSERT_THAT(names, testing::IsSupersetOf({"door_babyroom", "pr_hallway_plants_v02", "pr_hallway_clock"}));

    // A door takes him to its room; a prop that waits plays its own clip.
    const std::string idle = Json("idle").Dump();
    // The states are compared as dumped JSON, so an object whose state is missing or is no string
    // simply differs from "idle" and is not tapped.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Json object = Get(name);
        // A portal names the scene that it leads to, and that scene has to come. The tap leaves
        // the hallway, so the walk is made again before the next name is tried.
        if (const Json portal = object["fields"]["Portal"]; !portal.IsNull()) {
            Do("tap " + name + "\nuntil scene " + portal["sceneName"].AsString() + " 3");
            walkToTheHallwaysLeftEnd();
        } else if (object["state"].Dump() == idle) {
            Do("tap " + name + "\nwait 0.2");
            EXPECT_NE(Get(name)["state"].Dump(), idle);
            Do("until idle");
        }
    }
}

TEST_F(DriverTest, TheSameSeedAndCommandsGiveTheSameRun) {
    const auto run = [&] {
        // Each run gets an empty folder of its own, or the second would start with what the first
        // had stored. The folder goes when the lambda returns, which is why the app quits before
        // that.
        const TemporaryFolder data;
        Start({"--scene", "Workshop", "--seed", "7", "--data-dir", data.path});
        Do("until idle\nmonkey 20\nshot " + (data.path / "end.png").string());
        // Three witnesses are joined into one string: the sounds in their order, the state of one
        // block, and the bytes of the last picture.
        std::ostringstream record;
        record << Json(Traced("sound")).Dump() << Get("block_5").Dump()
               << std::ifstream(data.path / "end.png").rdbuf();
        Quit();
        return record.str();
    };
    const std::string first = run();
    // Two runs in which nothing happened would be equal too, so the record must show that the
    // monkey did set something off.
    EXPECT_THAT(first, HasSubstr("cheer"));
    // The comparison sits inside EXPECT_TRUE because EXPECT_EQ would print both records on a
    // failure, with the whole picture in them.
    EXPECT_TRUE(first == run());
}

TEST_F(DriverTest, AMalformedCommandIsRefusedAndPlayGoesOn) {
    Start({"--scene", "Workshop"});
    Do("until idle");
    // Among these are unknown words, missing or surplus arguments, numbers out of range and names
    // that nothing bears. The "up" is wrong only because no finger is down at that moment, so no
    // command before it may leave one down.
    for (const char* command : {"dance",
                                "wait",
                                "wait -1",
                                "wait nan",
                                "wait 1 2",
                                "tap nobody",
                                "tap 1,",
                                "tap \"open",
                                "up",
                                "drag 1 5,5",
                                "until active nobody 0.1",
                                "until maybe x",
                                "resize 0x0",
                                "clock never",
                                "net maybe",
                                "net slow 0",
                                "stats 0",
                                "shot /no/such/folder.png",
                                "tree now",
                                "face",
                                "face smile",
                                "face jaw 2",
                                "face blink -1",
                                "face pose 0 0",
                                "face pose 0 0 0.4 0 90",
                                "face off now"}) {
        const Json reply = Try(command);
        EXPECT_FALSE(reply["ok"].AsBool()) << command;
        EXPECT_TRUE(reply.Has("error")) << command;
    }
    // The same app, not restarted, must still obey after all the refusals.
    Do("tap btn_cheer\nuntil sound cheer 1");
}

TEST_F(DriverTest, AScriptedFaceIsReadBackAsItWasToldStepByStep) {
    Start({"--scene", "Workshop"});
    const auto near = [](const Json& value, double expected) {
        EXPECT_NEAR(value.AsDouble(), expected, 0.01);
    };
    // A pose: to the picture's right and a little down, tilted and turned.
    Json face = Do("face pose 0.05 -0.02 0.4 12 -20")["face"];
    // The numbers come back as they were given: x, y and distance in "position", then roll and yaw
    // in degrees. The angles get a wider tolerance than the rest.
    ASSERT_TRUE(face["present"].AsBool());
    near(face["position"].At(0), 0.05);
    near(face["position"].At(1), -0.02);
    near(face["position"].At(2), 0.4);
    EXPECT_NEAR(face["roll"].AsDouble(), 12, 0.1);
    EXPECT_NEAR(face["yaw"].AsDouble(), -20, 0.1);
    near(face["jaw"], 0);

    // Each step changes only what it names: the pose stays through a wink, an open mouth, and a loss.
    face = Do("face blink 1 0\nface jaw 0.6")["face"];
    near(face["blink"].At(0), 1);
    near(face["blink"].At(1), 0);
    near(face["jaw"], 0.6);
    EXPECT_NEAR(face["roll"].AsDouble(), 12, 0.1);
    EXPECT_FALSE(Do("face lost")["face"]["present"].AsBool());
    face = Do("face found")["face"];
    EXPECT_TRUE(face["present"].AsBool());
    near(face["jaw"], 0.6);
    near(face["position"].At(2), 0.4);

    EXPECT_TRUE(Do("face off")["face"].IsNull());
    // A new script starts from a face straight ahead.
    EXPECT_NEAR(Do("face jaw 0")["face"]["roll"].AsDouble(), 0, 0.1);
}

TEST_F(DriverTest, SettingsKeepTheirTypesAcrossARestart) {
    Start({"--scene", "Workshop", "--pref", "a=3", "--pref", "b=3.0", "--pref", "c=\"3\""});
    // The second start is given no settings, so what is read next can only come from what the
    // first one stored.
    Start({"--scene", "Workshop"});
    // The three dumps stand side by side without a gap: 3, then 3.0, then "3" with its quotes. A
    // value that changed its type would change the text.
    EXPECT_EQ(Pref("a").Dump() + Pref("b").Dump() + Pref("c").Dump(), "33.0\"3\"");
}

TEST_F(DriverTest, ABadStartEndsWithOneLine) {
    Start({"--scene", "Workshop"});
    Do("until idle");
    // Kept apart from the folder of the app started above, so that the check at the end sees only
    // what the refused starts wrote.
    const std::string fresh = " --data-dir " + (folder.path / "fresh").string();
    for (const std::string& command :
         {"mibbo-drive --no-such-option" + fresh, "mibbo-drive --size big" + fresh,
          "mibbo-drive --scene Nowhere --pref a=1" + fresh, "mibbo" + fresh,
          "mibbo-drive --pref a=1 --pref b=true" + fresh, "mibbo-drive --pref a=3000000000" + fresh,
          std::string("mibbo-drive --data-dir /proc/unwritable"),
          "mibbo-drive --data-dir " + folder.path.string()}) {
        const std::string errors = folder.path / "errors.txt";
        // Without a display or a runtime folder, the plain "mibbo" has no screen to open its
        // window on. Standard input is empty and the errors go to a file, where their lines can be
        // counted.
        const std::string line = fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nonexistent {}/bin/{} </dev/null 2>{}",
            Application::RootFolder().string(), command, errors);
        const int status = std::system(line.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << command;
        std::ifstream lines(errors);
        EXPECT_EQ(std::count(std::istreambuf_iterator<char>(lines), {}, '\n'), 1) << command;
    }
    // A refused start stores none of the settings that it was given.
    std::ifstream settings(folder.path / "fresh/data/settings.jsonl");
    // A setting is stored as a line that begins with its key, as in ["a",1], so this looks for the
    // key "a" in any form. If the file was not created, the text is empty and the check holds as
    // well.
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(settings), {}), Not(HasSubstr("[\"a\"")));
}

}  // namespace
}  // namespace mibbo
