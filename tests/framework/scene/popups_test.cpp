/*
 * Opens popups and toasts and checks what their buttons call, how often and when. PopupsTest makes
 * a canvas, the sound manager and the popup manager in that order, and Note turns an answer into a
 * letter, so the answers string holds both the number and the order of callbacks. Popups open and
 * close over time, so tests run some of it before tapping a button or expecting a popup to be
 * gone.
 */
#include "engine/assets/assets.h"
#include "engine/ui/pointers.h"
#include "framework/popups/content_pop.h"
#include "framework/popups/msg_ctrl.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/toast.h"
#include "support/app_test.h"

namespace mibbo::framework {
namespace {

class PopupsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        canvas = SceneObject::Create("Canvas");
        canvas->Add<Canvas>().order = 30;
        Assets::Load<Template>("OrvSoundManager")->Instantiate();
        Assets::Load<Template>("popups/PopupManager")->Instantiate();
        manager = PopupManager::Instance();
    }

    // The object must be present in the scene, as the result of Find is used unchecked.
    static std::string TextOf(const std::string& name) {
        return Scenes::Find(name)->GetInChildren<Text>()->text;
    }
    static bool Shows(const std::string& name) { return static_cast<bool>(Scenes::Find(name)); }
    // The returned function writes to the fixture, so it must not be called after the test has
    // ended.
    std::function<void()> Note(char letter) {
        return [this, letter] { answers += letter; };
    }

    Ref<SceneObject> canvas;
    Ref<PopupManager> manager;
    std::string answers;
};

TEST(FormatSize, UsesTheLargestUnitAndAtMostTwoDecimals) {
    const std::pair<std::int64_t, const char*> cases[]{
        {0, "0 B"},           {1023, "1023 B"},   {1536, "1.5 KB"},      {1 << 20, "1 MB"},
        {1234567, "1.18 MB"}, {-2048, "-2048 B"}, {5LL << 40, "5120 GB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(DownloadPopupController::FormatSize(bytes), text);
}

TEST_F(PopupsTest, ADoubleTapConfirmsOnceAndTheDimmingGoesWithTheLastPopup) {
    const auto below = manager->ShowConfirmPopup("One", "", "Go", "Cancel", Note('1'));
    const auto above = manager->ShowConfirmPopup("Two", "", "Go", "Cancel", Note('2'), Note('x'));
    // The popups must lie above the scene's canvas, whose order is 30.
    EXPECT_EQ(Scenes::Find("PopupCanvas")->Get<Canvas>()->order, 40);
    RunFor(0.5);
    // Discards the sounds made so far, so that the next count holds only the tap's.
    TakeTraced("sound");

    const Vec2 confirm = *Pointers::PointOn(*above->Object().FindChild("ConfirmButton"));
    hand.Tap(confirm);
    EXPECT_EQ(TakeTraced("sound"), std::vector<std::string>{"button"});
    // The popup is already closing here. Neither a second confirmation nor a cancellation may add
    // to the answers.
    above->OnConfirm();
    above->OnCancel();
    RunFor(0.5);
    EXPECT_EQ(answers, "2");
    EXPECT_FALSE(above);
    EXPECT_TRUE(Shows("ModalBackground"));

    Tap("CancelButton");
    RunFor(0.5);
    // The lower popup was opened without a cancel callback, so cancelling closes it and adds
    // nothing.
    EXPECT_EQ(answers, "2");
    EXPECT_FALSE(below);
    EXPECT_FALSE(Shows("ModalBackground"));
}

TEST_F(PopupsTest, ADownloadIsConfirmedOnceUntilItFails) {
    const auto popup = manager->ShowDownloadPopup("Content Download", "Hello", 1536, Note('y'), Note('n'));
    RunFor(0.5);
    EXPECT_EQ(TextOf("MessageText"), "Hello\nSize: 1.5 KB");
    EXPECT_FALSE(Shows("ProgressBar"));

    // The point is taken before the first tap, so both taps land on the same spot whatever the
    // popup does in between.
    const Vec2 confirm = *Pointers::PointOn(*popup->Object().FindChild("ConfirmButton"));
    TakeTraced("sound");
    hand.Tap(confirm);
    hand.Tap(confirm);
    popup->OnConfirm();
    EXPECT_EQ(TakeTraced("sound").size(), 1u);
    popup->UpdateProgress(0.125f);
    EXPECT_EQ(answers, "y");
    // 0.125 is 12.5 percent and is shown without the half.
    EXPECT_EQ(TextOf("ProgressText"), "12%");
    EXPECT_TRUE(Shows("ProgressBar"));

    // An error makes the popup confirmable again, which is what allows the second y.
    popup->SetError("No network");
    Tap("ConfirmButton");
    EXPECT_EQ(answers, "yy");
    popup->SetCompleted("Done");
    EXPECT_EQ(TextOf("ProgressText"), "100%");
    EXPECT_FALSE(Shows("CancelButton"));
}

TEST_F(PopupsTest, TheFirstManagerStaysAndOneWithoutTemplatesShowsNothing) {
    const auto popup = manager->ShowConfirmPopup("One", "", "Go", "Cancel", nullptr);
    const Ref<SceneObject> second = Assets::Load<Template>("popups/PopupManager")->Instantiate();
    RunFor(1);
    // The newcomer removes itself; the first manager and its open popup remain.
    EXPECT_FALSE(second);
    EXPECT_TRUE(popup);

    manager->Object().DestroyNow();
    // Instance still yields a manager after the first was destroyed, but one without templates. It
    // returns no popup and must not leave the dimming behind.
    EXPECT_FALSE(PopupManager::Instance()->ShowDownloadPopup("", "", 1, nullptr));
    EXPECT_FALSE(Shows("ModalBackground"));
}

TEST_F(PopupsTest, AClosingToastDoesNotHideItsSuccessor) {
    const Ref<SceneObject> toast = MsgCtrl::SetToast("first", nullptr, 1);
    // At 1.2 s the first toast, due to last 1 s, is closing. The second takes over the same
    // object, so the rest of that closing must neither shrink nor hide it. Its duration of 0 keeps
    // it open.
    RunFor(1.2);
    EXPECT_EQ(MsgCtrl::SetToast("second", nullptr, 0), toast);
    RunFor(5);
    EXPECT_TRUE(toast->IsActive());
    EXPECT_EQ(toast->LocalScale(), Vec3{1});
    EXPECT_EQ(toast->Get<Toast>()->textLabel->Object().LocalScale(), Vec3{1});

    MsgCtrl::SetToast("third", nullptr, 1);
    RunFor(1.6);
    EXPECT_FALSE(toast->IsActive());
}

TEST_F(PopupsTest, ASystemPopupCallsBackOnceAfterClosingAndMayBeReopenedFromThere) {
    const Ref<SceneObject> pop = MsgCtrl::SetSysPop("Title", "Body", "OK", "", [&] {
        answers += 'y';
        // Opens a popup from inside the callback of one that has just closed. The later cleanup of
        // the first must not close the new one or take its callbacks.
        MsgCtrl::SetSysPop("Again", "Body", "OK", "No", Note('z'), Note('n'));
    });
    RunFor(1.5);
    // An empty cancel label leaves the button out.
    EXPECT_FALSE(Shows("btn_close"));
    Tap("btn_ok");
    pop->Get<PanelPop>()->OnConfirmBtn();
    // Confirmed twice, yet nothing is called until the popup has closed.
    EXPECT_EQ(answers, "");
    RunFor(2);
    EXPECT_EQ(answers, "y");

    Tap("btn_close");
    RunFor(1);
    EXPECT_EQ(answers, "yn");
    EXPECT_FALSE(pop->IsActive());
}

TEST_F(PopupsTest, AContentPopupFitsItsBodyAndPausesTheGameOnlyWhileOpen) {
    const auto scrollHeight = [] { return Scenes::Find("scroll")->Get<UiRect>()->Size().y; };
    MsgCtrl::SetContentPop("Title", "Short", "OK", "No", Note('y'));
    EXPECT_FALSE(Pointers::IsEnabled());
    RunFor(2);
    // The game is slowed to a thousandth rather than stopped, and the popup must open at its usual
    // pace regardless.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.001f);
    EXPECT_LT(scrollHeight(), 100);
    // 360 is the middle of a window 720 high.
    EXPECT_NEAR(Scenes::Find("frame")->Get<UiRect>()->ScreenRect().Center().y, 360, 30);

    Tap("btn_ok");
    RunFor(1);
    EXPECT_EQ(answers, "y");
    EXPECT_EQ(Time::Scale(), 1);

    MsgCtrl::SetContentPop("Title", std::string(30, '\n') + "Long", "OK", "");
    RunFor(2);
    EXPECT_GT(scrollHeight(), 400);
    // Destroying the canvas takes the open popup away without a button being pressed. Time and
    // pointers must be given back on this path too, or the game would stay paused.
    canvas->DestroyNow();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Pointers::IsEnabled());
}

}  // namespace
}  // namespace mibbo::framework
