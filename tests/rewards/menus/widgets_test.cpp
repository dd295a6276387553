/*
 * Tries small widgets one at a time on objects built in the test or loaded from templates: button
 * pops, text underlines, safe-area anchors and the finger hint. Each test sets up a state, lets
 * some frames run and reads back the scale, text, anchors or visibility that the widget produced.
 */
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "rewards/widgets/custom_text_underline.h"
#include "rewards/widgets/finger_pointer.h"
#include "rewards/widgets/ui_anim.h"
#include "support/app_test.h"

namespace mibbo::rewards {

using WidgetsTest = AppTest;

TEST_F(WidgetsTest, AGroupPopsItsActiveButtonsInTurnEachTimeItIsEnabled) {
    SceneObject& group = SceneObject::Create("group");
    for (const char* name : {"first", "middle", "last"}) SceneObject::Create(name, &group).Add<UIAnim>();
    group.Add<ButtonGroup>();
    const auto scaleOf = [&](int index) { return group.Child(index).LocalScale().x; };
    // Lets the first round of pops finish, so what follows measures the second enabling.
    RunFor(1);

    group.SetActive(false);
    // Switched off while the group is off, so the group finds one inactive child when it is
    // enabled.
    group.Child(1).SetActive(false);
    group.SetActive(true);
    // After five frames the first button has overshot its full size while the last still waits at
    // 0; seven frames later the last has begun. The inactive one takes no part and stays at 0.
    Step(5);
    EXPECT_GT(scaleOf(0), 1);
    EXPECT_EQ(scaleOf(2), 0);
    Step(7);
    EXPECT_GT(scaleOf(2), 0);
    RunFor(1);
    EXPECT_EQ((Vec3{scaleOf(0), scaleOf(1), scaleOf(2)}), (Vec3{1, 0, 1}));
}

TEST_F(WidgetsTest, AnUnderlineIsAsWideAsItsLabelAndNeverEmpty) {
    // A label made of underscores makes the expected count independent of the font: seven are as
    // wide as seven. The empty label still gets one.
    for (const auto& [words, expected] : {std::pair{"_______", "_______"}, {"", "_"}}) {
        SceneObject& label = SceneObject::Create("label");
        label.Add<Text>().text = words;
        const Text& underline = SceneObject::Create("underline", &label).Add<Text>();
        label.Add<CustomTextUnderline>();
        Step();
        EXPECT_EQ(underline.text, expected);
    }
}

TEST_F(WidgetsTest, TheSafeAreaSetsOnlyTheAnchorsThatItIsAskedTo) {
    // An anchor that is left alone keeps its 0.5. Without useY both y values stay there, and
    // without useAnchorMin the whole minimum does, while the rest stretches to 0 and 1.
    const std::tuple<const char*, Vec2, Vec2> cases[] = {{"", {0, 0}, {1, 1}},
                                                         {R"("useY": false)", {0, 0.5f}, {1, 0.5f}},
                                                         {R"("useAnchorMin": false)", {0.5f, 0.5f}, {1, 1}}};
    for (const auto& [fields, min, max] : cases) {
        // Doubled braces are literal in a format string, so the three in a row wrap the inserted
        // fields in one JSON object.
        const SceneObject& panel = Place(fmt::format(
            R"({{"name": "panel", "components": [{{"type": "UiRect"}}, {{"type": "SafeAreaHelper", "fields": {{{}}}}}]}})",
            fields));
        Step();
        const Anchor anchor = panel.Get<UiRect>()->GetAnchor();
        EXPECT_EQ(anchor.min, min) << fields;
        EXPECT_EQ(anchor.max, max) << fields;
    }
}

TEST_F(WidgetsTest, TheFingerComesBackEachTimeMibboDoes) {
    Assets::Load<Template>("LongLivedObjects")->Instantiate();
    const SceneLoad load = Scenes::Load("Rehearsal_Space_Scene");
    // The player is looked up and dereferenced next, so the scene must have finished loading.
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    const Vec3 mibbo = Scenes::Find("Player_mibbo")->Position();
    SceneObject& hint = Assets::Load<Template>("finger_pointer")->Instantiate();

    // The hint appears somewhere between 5.5 and 4.5 units. Going out and in a second time catches
    // a finger that shows only once.
    for (const auto& [distance, shown] :
         {std::pair{5.5f, false}, {4.5f, true}, {5.5f, false}, {4.5f, true}}) {
        hint.SetPosition(mibbo + distance * kRight);
        RunFor(0.4);
        EXPECT_EQ(hint.FindChild("finger")->IsActive(), shown) << distance;
    }
}

}  // namespace mibbo::rewards
