/*
 * Follows push notifications from the permission question at the start, through the Korean
 * marketing question, to the scheduled reminders and the events logged for them.
 * StartAsTheIntroDoes launches the app and runs the check, Answer presses a button, and TakeLogged
 * reads which push types were logged. Stored settings outlive a launch, so calling
 * StartAsTheIntroDoes again plays a later start by the same family. The remaining tests use the
 * managers directly, one of them with PickyBackEnd in place of the usual service.
 */
#include <gmock/gmock.h>

#include "engine/storage/stored_settings.h"
#include "engine/text/terms.h"
#include "platform/device/notifications.h"
#include "platform/overlay/dialogs.h"
#include "platform/overlay/toasts.h"
#include "services/push/plain_push_notification_manager.h"
#include "services/push/push_agree_dialog.h"
#include "services/push/push_notification_manager.h"
#include "services/push/velmora_editor_push_notification.h"
#include "support/app_test.h"

namespace mibbo::services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Util::PushNotificationManager;

/// Opened the app by the reminder of day 5, and turns that of day 3 down.
struct PickyBackEnd final : Util::VelmoraEditorPushNotification {
    // Ids number the reminders, not the days: 2 stands for day 3 and 3 for day 5.
    bool AddPushNotification(int id, DateTime, std::string, std::string) override { return id != 2; }
    bool SendImmediateNotification(int, std::string, std::string) override { return false; }
    std::optional<int> TappedNotificationId() const override { return 3; }
};

class PushTest : public AppTest {
protected:
    // The check routine ends within half a second even if a question is still open. Only the
    // callback, counted in completions, tells that the questions are over.
    void StartAsTheIntroDoes() {
        Launch();
        SceneObject::Create("PushAgreeDialog").Add<PushAgreeDialog>();
        const RoutineHandle check =
            StartTask(PushAgreeDialog::CorCheckPushNotificationPermission([this] { ++completions; }));
        RunFor(0.5);
        EXPECT_FALSE(check.IsRunning());
    }

    void Answer(const std::string& button) {
        Tap(button);
        RunFor(0.5);
    }

    static std::vector<std::string> TakeLogged(std::string_view event = "push_noti_received") {
        std::vector<std::string> types;
        // Taking empties the trace, so entries with other event names are dropped too and can't be
        // read by a later call.
        for (const Json& entry : Trace::Take()) {
            if (entry["name"] == event) types.push_back(entry["params"]["push_type"].AsString());
        }
        return types;
    }

    int completions = 0;
};

TEST_F(PushTest, TheFirstStartSchedulesFiveRemindersEvenWithThePermissionRefused) {
    options.now = "2024-03-10T21:00:00";
    StartAsTheIntroDoes();
    Answer("btn_close");

    std::vector<std::string> due;
    for (const auto& reminder : platform::Notifications::Waiting())
        due.push_back(reminder.due.ToLocal().Format("MM-dd HH:mm"));
    // Days are counted from the date of the start, March 10: day 1 is the 11th and day 14 the
    // 24th. The first three come at 10:00, the last two at 17:00.
    EXPECT_THAT(due, ElementsAre("03-11 10:00", "03-13 10:00", "03-15 10:00", "03-17 17:00", "03-24 17:00"));
    EXPECT_THAT(TakeLogged(), ElementsAre("day1", "day3", "day5", "day7", "day14"));
    EXPECT_FALSE(platform::Dialogs::Current());
    // Outside Korean the marketing question is not asked, so no answer to it is stored.
    EXPECT_FALSE(StoredSettings::HasKey("isPushAgree"));
    EXPECT_FALSE(Scenes::Find("PushAgreeDialog"));

    StartAsTheIntroDoes();
    // The reminders were set up by the first start, and the second neither adds nor logs them
    // again.
    EXPECT_THAT(TakeLogged(), IsEmpty());
}

TEST_F(PushTest, AKoreanFamilyIsAskedAboutMarketingUntilItAnswers) {
    options.locale = "ko_KR";
    StartAsTheIntroDoes();
    Answer("btn_ok");
    ASSERT_TRUE(platform::Dialogs::Current());
    // Nothing is scheduled while the marketing question is open, even though the permission was
    // granted.
    EXPECT_THAT(platform::Notifications::Waiting(), IsEmpty());

    // Starting again with the question unanswered skips the permission and goes straight back to
    // marketing.
    StartAsTheIntroDoes();
    ASSERT_TRUE(platform::Dialogs::Current());
    EXPECT_EQ(platform::Dialogs::Current()->title, "마케팅 정보 수신 동의");
    EXPECT_EQ(completions, 0);
    Answer("btn_close");
    EXPECT_EQ(completions, 1);
    // The default of -1 tells a stored refusal, 0, from a missing key.
    EXPECT_EQ(StoredSettings::GetInt("isPushAgree", -1), 0);
    ASSERT_TRUE(platform::Toasts::Current());
    EXPECT_THAT(platform::Toasts::Current()->text,
                testing::StartsWith("2027.03.10 미보의 광고성 정보 알림 수신을 거부하셨습니다.\n"));
    // Refusing marketing does not stop the ordinary reminders.
    EXPECT_EQ(platform::Notifications::Waiting().at(0).text, Terms::Translate("local_noti_day1", "ko"));

    StartAsTheIntroDoes();
    EXPECT_FALSE(platform::Dialogs::Current());
    // With both answers known, the callback runs without any dialog.
    EXPECT_EQ(completions, 2);
}

TEST_F(PushTest, OnlyWhatTheServiceAcceptsIsLoggedAsReceived) {
    // An empty text is neither sent nor logged: the next check finds only the notification for
    // 1000.
    PushNotificationManager::SendImmediate(1001, "");
    PushNotificationManager::SendImmediate(1000, "Half way!");
    EXPECT_THAT(TakeLogged(), ElementsAre("reward_get_22"));
    // An immediate notification waits under another id than the one given, here 11000 for 1000,
    // well away from the small ids of the reminders.
    EXPECT_EQ(platform::Notifications::Waiting().at(0).id, 11000);
    EXPECT_EQ(platform::Notifications::Waiting().at(0).title, "Mibbo");

    PushNotificationManager::Instance()->SetImplementation(std::make_unique<PickyBackEnd>());
    PushNotificationManager::SendImmediate(1000, "Turned down");
    PushNotificationManager::Instance()->SettingBaseLocalNotification();
    // Both the immediate notification and day 3 were turned down, so neither is logged.
    EXPECT_THAT(TakeLogged(), ElementsAre("day1", "day5", "day7", "day14"));
    // One refused reminder does not keep the whole set from being marked as added.
    EXPECT_EQ(StoredSettings::GetInt("local_push_add_key"), 1);

    StartTask(PushNotificationManager::Instance()->CorCheckAndLogTappedNotification());
    EXPECT_THAT(TakeLogged("push_noti_tapped"), ElementsAre("day5"));
}

TEST_F(PushTest, ThePlainManagerSchedulesWithoutLogging) {
    PushNotification::PushNotificationManager().AddLocalPushNotification(9, DateTime::Now().AddDays(1),
                                                                         "Hello");
    EXPECT_EQ(platform::Notifications::Waiting().at(0).text, "Hello");
    // This manager comes from the PushNotification namespace, not from Util as in the other tests,
    // and leaves no push_noti_received event.
    EXPECT_THAT(TakeLogged(), IsEmpty());
}

TEST_F(PushTest, TextsFollowTheDeviceUnlessALanguageWasChosen) {
    options.locale = "ja_JP";
    Launch();
    EXPECT_EQ(PushNotificationManager::GetTranslationForLocalPush("App_Name"), "ミッボ");
    Terms::SetLanguage("Korean");
    EXPECT_EQ(PushNotificationManager::GetTranslationForLocalPush("App_Name"), "미보");
    // A term without a translation gives the fallback text, or the term itself if there is none.
    EXPECT_EQ(PushNotificationManager::GetTranslationForLocalPush("no_such_term", "Hello"), "Hello");
    EXPECT_EQ(PushNotificationManager::GetTranslationForLocalPush("no_such_term"), "no_such_term");
}

TEST(PushIdentifierTest, ReadsPlainAndImmediateIds) {
    // Spaces around the id are ignored, and the prefix must be in lower case. What remains must be
    // a number to its end, so "7x" gives nothing rather than 7.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"12", 12}, {" immediate_7 ", 7}, {"", {}}, {"seven", {}}, {"7x", {}}, {"Immediate_7", {}}};
    for (const auto& [text, id] : cases)
        EXPECT_EQ(PushNotificationManager::TryParseLocalPushIdFromIdentifier(text), id) << text;
}

}  // namespace
}  // namespace mibbo::services
