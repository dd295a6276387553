/*
 * Puts up dialogs and toasts in a running app, taps them as a finger would and reads back what
 * stands where on the screen. Dialogs take turns, and the answer to one completes the future that
 * its Show returned. A toast takes no touches and has to keep clear of what can be tapped or read,
 * by moving if there is room and otherwise by waiting unseen for a while.
 */
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/overlay/dialogs.h"
#include "platform/overlay/toasts.h"
#include "support/app_test.h"

namespace mibbo::platform {
namespace {

using OverlayTest = AppTest;

// The object must exist and carry a Text, so wait until it is on show before asking.
std::string TextOf(std::string_view path) {
    return Scenes::Find(path)->Get<Text>()->text;
}

TEST_F(OverlayTest, DialogsAreAnsweredInTurnByTouchAtTimeScaleZeroAndAcrossASceneLoad) {
    // Game time stands still from here on, so anything in a dialog that moved by scaled time would
    // get stuck.
    Time::SetScale(0);
    const Future<bool> first = Dialogs::Show({.title = "First", .okLabel = "Yes", .cancelLabel = "No"});
    const Future<bool> second = Dialogs::Show({.message = "Second"});
    Toasts::Show("A toast takes no touches");
    Step(30);
    // Both dialogs are still open during the load. If they belonged to the scene they would go
    // with it, and their futures would stay undone.
    const SceneLoad load = Scenes::Load("InterfaceKit");
    ASSERT_TRUE(RunUntil([&] { return load.Result().Succeeded(); }));

    EXPECT_EQ(TextOf("Panel/Title"), "First");
    Tap("Buttons/btn_close");
    EXPECT_FALSE(first.Value());
    EXPECT_FALSE(second.IsDone());
    Step(30);
    EXPECT_EQ(TextOf("Panel/Message"), "Second");
    // The second dialog was given no cancel label and so has no such button, and the first one's
    // must be gone.
    EXPECT_FALSE(Scenes::Find("Buttons/btn_close"));
    Tap("Buttons/btn_ok");
    EXPECT_TRUE(second.Value());

    RunFor(3);
    EXPECT_FALSE(Scenes::Find("DeviceDialog(Clone)"));
    // It waited while the dialogs covered the screen, and may still wait for room among the kit's words.
    EXPECT_TRUE(RunUntil([] { return !Scenes::Find("DeviceToast(Clone)"); }, 25));
}

TEST_F(OverlayTest, AnEndlessMessageLeavesTheButtonWithinReach) {
    std::string message;
    // Sixty lines would push the button off the screen if the panel simply grew with its text.
    for (int line = 0; line < 60; ++line) message += "One more line from the server.\n";
    const Future<bool> answer = Dialogs::Show({.title = "News", .message = message, .okLabel = "OK"});
    Step(30);
    Tap("Buttons/btn_ok");
    EXPECT_TRUE(answer.IsDone());
}

TEST_F(OverlayTest, ButtonLabelsFromAServerKeepTheirSizeBesideOrAboveOneAnother) {
    struct Case {
        std::string ok, cancel;
        bool stacked;
    };
    // The long pair stands between two short ones, so the layout must also find its way back from
    // stacked to side by side.
    const std::vector<Case> cases = {
        {"Cerrar sesión", "Cancelar", false},
        {"Read what Mibbo keeps about your family", "Maybe some other time, thank you", true},
        {"Yes", "No", false},
    };
    // All three are queued at once. The loop below taps OK at the end of each turn to bring up the
    // next, so both loops must keep the same order.
    for (const Case& given : cases) Dialogs::Show({.okLabel = given.ok, .cancelLabel = given.cancel});
    for (const Case& given : cases) {
        Step(30);
        const auto rect = [](std::string_view button) {
            return Scenes::Find(button)->Get<UiRect>()->ScreenRect();
        };
        for (const char* button : {"btn_ok", "btn_close"}) {
            const Text& label = *Scenes::Find(std::string(button) + "/label")->Get<Text>();
            // A label shrunk to fit would be shown lower than the height it prefers.
            EXPECT_NEAR(label.ShownRect().Size().y, label.PreferredSize().y, 1)
                << label.text << " has shrunk";
            EXPECT_TRUE(rect("Panel").Contains(rect(button).Center())) << label.text;
        }
        const Rect ok = rect("btn_ok"), cancel = rect("btn_close");
        // Screen y grows upwards: when stacked, the lower edge of OK lies above the upper edge of
        // the other button. Side by side, OK is the one on the right. Checking both axes rules out
        // a slanted mixture.
        EXPECT_EQ(ok.Min().y > cancel.Max().y, given.stacked)
            << given.ok << ": the positive one stands on top";
        EXPECT_EQ(ok.Min().x > cancel.Max().x, !given.stacked) << given.ok;
        Tap("Buttons/btn_ok");
    }
}

TEST_F(OverlayTest, AToastMakesWayForAButtonThatOpensUnderIt) {
    const auto bubble = [] { return Scenes::Find("DeviceToast(Clone)/Bubble")->Get<UiRect>()->ScreenRect(); };
    Toasts::Show("A long toast\non three lines\nfrom the last screen", ToastLength::Long);
    Step(10);
    const Rect atTheFoot = bubble();

    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    SceneObject& confirm = SceneObject::Create("confirm", &canvas);
    UiRect& rect = confirm.Add<UiRect>();
    rect.SetAnchor(Anchor::At({0.5f, 0}));
    rect.SetSize({300, 120});
    rect.SetAnchoredPosition({0, 90});
    confirm.Add<Image>();
    confirm.Add<Button>();
    RunFor(1);
    // This guards the next check: had the button missed the toast's first place, keeping clear of
    // it would prove nothing.
    EXPECT_TRUE(atTheFoot.Overlaps(rect.ScreenRect()));
    EXPECT_FALSE(bubble().Overlaps(rect.ScreenRect()));
}

TEST_F(OverlayTest, AToastWaitsUnseenWhileItWouldCoverADialogWhereverItStood) {
    const auto shown = [] { return Scenes::Find("DeviceToast(Clone)/Bubble")->Get<UiGroup>()->alpha; };
    // With a button at the foot and words at the top, moving aside as in the test before does not
    // help the toast.
    const auto openDialog = [] {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        SceneObject& confirm = SceneObject::Create("confirm", &canvas);
        confirm.Add<UiRect>().SetAnchor(Anchor::At({0.5f, 0}));
        confirm.Get<UiRect>()->SetSize({300, 120});
        confirm.Get<UiRect>()->SetAnchoredPosition({0, 90});
        confirm.Add<Image>();
        confirm.Add<Button>();
        SceneObject& title = SceneObject::Create("title", &canvas);
        title.Add<UiRect>().SetAnchor(Anchor::At({0.5f, 1}));
        title.Get<UiRect>()->SetSize({600, 120});
        title.Get<UiRect>()->SetAnchoredPosition({0, -90});
        title.Add<Text>().text = "Terms and policies";
        return Ref<SceneObject>(&canvas);
    };
    Toasts::Show("Answered on the last screen", ToastLength::Long);
    Step(10);
    EXPECT_GT(shown(), 0.5f);

    const Ref<SceneObject> dialog = openDialog();
    // Longer than the toast stays once it can be seen: it is gone within five seconds of the
    // dialog's end. Had the hidden time counted, it would be over by now.
    RunFor(6);
    ASSERT_TRUE(Toasts::Current());
    EXPECT_EQ(shown(), 0);
    dialog->DestroyNow();
    RunFor(1);
    EXPECT_EQ(shown(), 1) << "all of its time is still to come";
    RunFor(4);
    EXPECT_FALSE(Toasts::Current());

    // A screen that never makes room has the toast all the same, in the end.
    openDialog();
    Toasts::Show("Nowhere to stand");
    // The wait for room ends before 21 seconds are up, and the toast is then fully shown although
    // the screen is still covered.
    RunFor(21);
    EXPECT_EQ(shown(), 1);
}

}  // namespace
}  // namespace mibbo::platform
