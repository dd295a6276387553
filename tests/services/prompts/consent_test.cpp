/*
 * Walks through the questions a family meets before playing: the policy popup, the two permission
 * notices, the device permissions and the native popups. Each test opens one of them, presses
 * buttons through Answer, and then checks both what is on screen and what was written to
 * StoredSettings, since the stored values decide whether a question comes back. The notices also
 * stop time, so their tests watch Time::Scale as well.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_rect.h"
#include "platform/device/permissions.h"
#include "platform/overlay/dialogs.h"
#include "services/consent/velmora_policy_popup.h"
#include "services/native/velmora_native_popup_controller.h"
#include "services/permissions/velmora_permission_operator.h"
#include "support/app_test.h"

namespace mibbo::services {
namespace {

class ConsentTest : public AppTest {
protected:
    /// The notice's template, with some fields of its component changed.
    static Ref<SceneObject> OpenNotice(const Json::Object& changes = {}) {
        // The changes go into this local Template, not through the pointer to the loaded asset,
        // and they must be made before Instantiate builds the object.
        Template notice = *Assets::Load<Template>("Permission/Prefabs/PermissionCanvas");
        for (Json& component : notice.data.Find("components")->Items()) {
            if (component["type"] != "VelmoraPermissionNotice") continue;
            for (const auto& [name, value] : changes) component.Find("fields")->Set(name, value);
        }
        return notice.Instantiate();
    }

    static float HeightOf(std::string_view name) { return Scenes::Find(name)->Get<UiRect>()->Size().y; }

    // The half second before the tap lets a popup finish opening; the one after it lets the answer
    // take effect before the test looks.
    void Answer(const std::string& button) {
        RunFor(0.5);
        Tap(button);
        RunFor(0.5);
    }
};

TEST_F(ConsentTest, ThePolicyTakesAllThreeTicksAndGivesTheCameraBack) {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetTag("MainCamera");
    Camera& camera = eye.Add<Camera>();
    // Depth differs from the Color mode the popup sets while it is open, so the checks at the end
    // can tell that the old mode was really put back.
    camera.clear = Camera::Clear::Depth;
    const Color before = camera.background;
    bool agreed = false;
    VelmoraPolicyPopup::Open([&](bool result) { agreed = result; });
    EXPECT_EQ(camera.clear, Camera::Clear::Color);

    const Ref<Button> confirm = Scenes::Find("ok_btn")->Get<Button>();
    // Each entry taps one box and says whether confirming is then possible. The first three taps
    // tick all the boxes, the fourth unticks terms and locks the button again, and the fifth ticks
    // it once more.
    const std::pair<std::string, bool> ticks[] = {
        {"privacy", false}, {"terms", false}, {"terms_app", true}, {"terms", false}, {"terms", true}};
    for (const auto& [row, confirmable] : ticks) {
        Answer(row + "/check_btn");
        EXPECT_EQ(confirm->interactable, confirmable) << row;
    }
    // Ticking alone stores nothing; the agreement is written when ok_btn is pressed.
    EXPECT_FALSE(StoredSettings::HasKey("policy_agree"));
    Answer("ok_btn");
    EXPECT_TRUE(agreed);
    EXPECT_EQ(StoredSettings::GetInt("policy_agree"), 1);
    EXPECT_FALSE(VelmoraPolicyPopup::Instance());
    EXPECT_EQ(camera.clear, Camera::Clear::Depth);
    EXPECT_EQ(camera.background, before);
}

TEST_F(ConsentTest, TheNoticeStopsTimeUntilConfirmedAndThenNeverShowsAgain) {
    const Ref<SceneObject> notice =
        OpenNotice({{"OptionalCamera", true}, {"OptionalRecord", true}, {"OptionalWriteExternal", true}});
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(HeightOf("Required_list"), 472);
    // Two required rows make 472 and three optional ones 693, so a further row adds 221.
    EXPECT_EQ(HeightOf("Optional_list"), 693);
    EXPECT_TRUE(Scenes::Find("Optional_list/Permission_orvpermission_camera"));
    Answer("btn_ok");
    // A Ref turns false once its object is destroyed, which is how the test sees that the notice
    // has gone.
    EXPECT_FALSE(notice);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(StoredSettings::GetInt("permissionNotice"), 1);

    // The stored permissionNotice makes the second notice remove itself within one step, leaving
    // time running.
    const Ref<SceneObject> again = OpenNotice();
    Step();
    EXPECT_FALSE(again);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ConsentTest, TheNoticeLeavesOutWhatItHasNothingToSayAbout) {
    Json::Object flags{{"OptionalCamera", false}, {"OptionalWriteExternal", false}};
    OpenNotice(flags);
    EXPECT_FALSE(Scenes::Find("Optional_title"));
    EXPECT_TRUE(Scenes::Find("Required_title"));

    Launch();
    // With the two required permissions switched off as well, there is no row left to show.
    flags.insert(flags.end(), {{"RequireInternet", false}, {"RequireNetworkState", false}});
    const Ref<SceneObject> empty = OpenNotice(flags);
    Step();
    EXPECT_FALSE(empty);
    EXPECT_EQ(Time::Scale(), 1);
    // A notice that had nothing to say does not count as confirmed, so a later one with rows can
    // still appear.
    EXPECT_FALSE(StoredSettings::HasKey("permissionNotice"));
}

TEST_F(ConsentTest, TheOtherNoticeLeadsOnToTheGate) {
    Template notice = *Assets::Load<Template>("Permission/Prefabs/PermissionCanvas");
    for (Json& component : notice.data.Find("components")->Items()) {
        if (component["type"] != "VelmoraPermissionNotice") continue;
        // The same prefab is reused under the other component type. Its pictures and optional
        // flags are taken out, so the template can't decide what is listed.
        component.Set("type", "VelmoraPermissionNoticeWithAccount");
        for (const auto name :
             {"permissionImages", "OptionalCamera", "OptionalRecord", "OptionalWriteExternal"})
            component.Find("fields")->Remove(name);
    }
    notice.Instantiate();
    // Its flags come from the app's settings, which ask for two permissions and offer none.
    EXPECT_EQ(HeightOf("Required_list"), 472);
    EXPECT_FALSE(Scenes::Find("Optional_title"));
    // Short lists leave no blank below them.
    EXPECT_EQ(HeightOf("sheet/list"), HeightOf("Content"));
    Answer("btn_ok");
    EXPECT_TRUE(Scenes::Find("txt_digits"));
}

TEST_F(ConsentTest, ARefusedPermissionIsRememberedAndCanBeGrantedInTheSettings) {
    const auto permissions = VelmoraPermissionOperator::Instance();
    EXPECT_EQ(permissions->CheckPermission(PermissionType::Camera), PermissionState::ShouldAsk);
    const RoutineHandle request = StartTask(permissions->corPermissionRequest(PermissionType::Camera));
    RunFor(5);
    // The routine lasts as long as the question is open; five seconds without an answer do not end
    // it.
    EXPECT_TRUE(request.IsRunning());
    Answer("btn_close");
    EXPECT_FALSE(request.IsRunning());
    EXPECT_EQ(permissions->CheckPermission(PermissionType::Camera), PermissionState::Denied);
    // A refusal is remembered for each permission by itself: Storage can still be asked about.
    EXPECT_EQ(permissions->CheckPermission(PermissionType::Storage), PermissionState::ShouldAsk);

    permissions->OpenAppSettings();
    Answer("btn_ok");
    EXPECT_EQ(permissions->CheckPermission(PermissionType::Camera), PermissionState::Granted);
    // Once granted, the request finishes inside StartTask, without a question or a frame in
    // between.
    EXPECT_FALSE(StartTask(permissions->corPermissionRequest(PermissionType::Camera)).IsRunning());
    EXPECT_EQ(StoredSettings::GetInt("Camera"), 1);

    // Taking the permission away at the platform gives Denied, not ShouldAsk, because it has been
    // asked about before.
    platform::Permissions::Set(platform::Permission::Camera, false);
    EXPECT_EQ(permissions->CheckPermission(PermissionType::Camera), PermissionState::Denied);
}

TEST_F(ConsentTest, ANativePopupHasASecondButtonOnlyForASecondCallback) {
    std::string answers;
    // The label "No" is given without a callback, so no second button appears. The doubled
    // backslash passes a literal \n, which the popup turns into a line break.
    VelmoraNativePopupController::ShowPopupCustom("News", "one\\ntwo", {}, "No", {});
    VelmoraNativePopupController::ShowPopupNormal(
        "", "App_Name", [&] { answers += "ok"; }, [&] { answers += "cancel"; });
    // The first popup is still the current one; the second waits until it is answered.
    EXPECT_EQ(platform::Dialogs::Current()->message, "one\ntwo");
    EXPECT_FALSE(platform::Dialogs::Current()->cancelLabel);
    Answer("btn_ok");
    EXPECT_EQ(platform::Dialogs::Current()->cancelLabel, "Cancel");
    Answer("btn_close");
    EXPECT_EQ(answers, "cancel");
}

}  // namespace
}  // namespace mibbo::services
