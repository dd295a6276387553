/*
 * Drives each control with simulated touches and keys, and checks the events it sends along with
 * the state it shows. Handlers append to a local list, so a missing, repeated or needless event
 * fails the test as surely as a wrong value. Each touch runs a frame of its own, so a control has
 * reacted by the next line.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/interface_test.h"

namespace mibbo {
namespace {

using ControlsTest = InterfaceTest;
using testing::ElementsAre;

// The second tap on the first toggle neither switches it off nor sends an event; the tap on the
// other one does both.
TEST_F(ControlsTest, AToggleGroupKeepsExactlyOneOn) {
    auto& group = canvas->Object().Add<ToggleGroup>();
    auto& first = Box({0, 0, 50, 50}).Add<Toggle>();
    auto& second = Box({50, 0, 50, 50}).Add<Toggle>();
    first.group = second.group = group;
    std::vector<bool> heard;
    first.onValueChanged.Connect([&](bool on) { heard.push_back(on); });
    Tap({10, 10});
    Tap({10, 10});
    Tap({60, 10});
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_TRUE(second.IsOn());
}

// The slider spans x 100 to 300, so a press at 150 is a quarter of the way: 2.5 of 10, and a fill
// 50 wide. Dragging past the end gives 10, and the release further out sends nothing, as the value
// is unchanged.
TEST_F(ControlsTest, ASliderJumpsToThePressAndStopsAtItsEnds) {
    auto& slider = Box({100, 0, 200, 50}).Add<Slider>();
    slider.fill = RectOf(Box({}, &slider.Object()));
    slider.max = 10;
    std::vector<float> heard;
    slider.onValueChanged.Connect([&](float value) { heard.push_back(value); });
    Down({150, 10});
    EXPECT_THAT(slider.fill->ScreenRect(), IsAbout(Rect{100, 0, 50, 50}));
    Move({350, 150});
    Up({390, 150});
    EXPECT_THAT(heard, ElementsAre(2.5f, 10));
}

TEST_F(ControlsTest, AScrollViewFollowsGlidesSpringsBackAndComesToRest) {
    // With game time stopped, the glide and the spring back must still run.
    Time::SetScale(0);
    auto& view = Box({0, 0, 200, 100}).Add<ScrollView>();
    view.content = RectOf(Box({0, 0, 1200, 100}, &view.Object()));
    view.vertical = false;
    int changes = 0;
    view.onValueChanged.Connect([&](Vec2) { ++changes; });
    Down({180, 50});
    for (const float x : {160, 140, 120, 100, 80}) Move({x, 20});
    EXPECT_THAT(view.content->ScreenRect(), IsAbout(Rect{-100, 0, 1200, 100}));
    Up({60, 20});
    Step(20);
    // The content can travel 1000 pixels and the finger moved it about a tenth of that; the rest
    // of the way past 0.3 is glide.
    EXPECT_GT(view.NormalizedPosition().x, 0.3f);

    view.SetHorizontalPosition(1);
    Down({180, 50});
    Move({80, 50});
    // A drag of 100 past the end, at -1000, would reach -1100 if followed fully; the view gives
    // way by 20 to 60.
    EXPECT_THAT(view.content->ScreenRect().x, testing::AllOf(testing::Lt(-1020), testing::Gt(-1060)));
    Up({80, 50});
    RunFor(2);
    EXPECT_THAT(view.content->ScreenRect(), IsAbout(Rect{-1000, 0, 1200, 100}));
    changes = 0;
    Step(10);
    EXPECT_EQ(changes, 0);
}

// The list opens below the dropdown, from y 60 to 150, in rows of 30: c is at 75 and b at 105.
TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAChoiceOrATouchElsewhere) {
    auto& dropdown = Box({0, 150, 100, 30}).Add<Dropdown>();
    SceneObject& list = Box({0, -90, 100, 90}, &dropdown.Object());
    SceneObject& item = Box({0, 0, 100, 30}, &Box({0, 0, 100, 90}, &list));
    item.Add<Toggle>();
    SceneObject::Create("label", &item).Add<Text>();
    list.SetActive(false);
    dropdown.list = RectOf(list);
    dropdown.SetOptions({"a", "b", "c"});
    // Made after the dropdown, this box would cover the list and take its touches if the list did
    // not open on top.
    Box({0, 0, 400, 150});
    std::vector<int> heard;
    dropdown.onValueChanged.Connect([&](int index) { heard.push_back(index); });

    for (const Vec2& choice : {Vec2(50, 75), Vec2(300, 75), Vec2(50, 75), Vec2(50, 105)}) {
        Tap({50, 160});
        ASSERT_TRUE(dropdown.Object().FindChild("Dropdown List"));
        Tap(choice);
        EXPECT_FALSE(dropdown.Object().FindChild("Dropdown List"));
    }
    // Touching elsewhere chooses nothing, and choosing c again is no change, so four rounds give
    // two events.
    EXPECT_THAT(heard, ElementsAre(2, 1));
}

TEST_F(ControlsTest, ATextFieldTypesWholeCharactersOnlyWhileFocused) {
    SceneObject& box = Box({0, 0, 200, 50});
    auto& label = SceneObject::Create("label", &box).Add<Text>();
    auto& field = box.Add<TextField>([&](TextField& made) { made.label = label; });
    field.maxLength = 3;
    field.SetValue("old");
    std::vector<std::string> ended;
    field.onEndEdit.Connect([&](std::string value) { ended.push_back(value); });
    const auto send = [](Input::Event event) {
        Input::Submit(event);
        Step();
    };

    Tap({10, 10});
    send(Input::TextEvent{"añ한글"});
    // Typing replaces "old", and the limit counts characters, not bytes: these three take six
    // bytes. Backspace then removes all three bytes of 한.
    EXPECT_EQ(label.text, "añ한");
    send(Input::KeyEvent{"backspace", true});
    Tap({300, 10});
    send(Input::TextEvent{"x"});
    EXPECT_EQ(field.Value(), "añ");
    EXPECT_THAT(ended, ElementsAre("añ"));
}

}  // namespace
}  // namespace mibbo
