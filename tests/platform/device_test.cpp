/*
 * Runs links, locale names, permissions and notifications with a desktop that merely takes notes
 * and a wall clock that the tests move. RestartOnDay launches the app again, connects a new
 * desktop and sets the day, so whatever is still known afterwards was kept across runs. Dialogs
 * are answered directly, without touches.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "platform/desktop/desktop.h"
#include "platform/device/links.h"
#include "platform/device/locale.h"
#include "platform/device/notifications.h"
#include "platform/device/permissions.h"
#include "platform/overlay/dialogs.h"
#include "platform/overlay/toasts.h"
#include "support/app_test.h"

namespace mibbo::platform {
namespace {

using testing::ElementsAre;

/// Notes what reaches it. Its notification service takes only what is titled "ok".
class FakeDesktop final : public Desktop {
public:
    explicit FakeDesktop(std::vector<std::string>& reached) : reached(reached) {}

    Future<bool> Open(const std::string& url) override {
        reached.push_back(url);
        return Jobs::Run([] { return true; });
    }
    Future<bool> HasHandlerFor(const std::string&) override {
        return Jobs::Run([] { return true; });
    }
    Future<> Notify(const std::string& title, const std::string& text) override {
        // The empty future says that nothing took the notification. Its text then comes up as a
        // toast, as "day 7" does below.
        if (title != "ok") return {};
        reached.push_back(text);
        return Jobs::Run([] {});
    }
    void KeepAwake(bool) override {}

private:
    // Owned by the fixture, so the notes outlive the desktop, which is replaced at every restart.
    std::vector<std::string>& reached;
};

class DeviceTest : public AppTest {
protected:
    void SetUp() override { RestartOnDay(0); }

    void RestartOnDay(double day) {
        Launch();
        Desktop::Connect(std::make_unique<FakeDesktop>(reached));
        MoveToDay(day);
    }
    // Day 0 is 1 June 2027, so Day(4) is 5 June.
    static DateTime Day(double day) { return DateTime(2027, 6, 1).AddDays(day); }
    static void MoveToDay(double day) {
        WallClock::Set(std::chrono::system_clock::from_time_t(std::lround(Day(day).ToUnixSeconds())));
    }

    std::vector<std::string> reached;
};

TEST_F(DeviceTest, OnlyWebLinksReachTheOpener) {
    // "FILE:/x" shows that capitals do not hide a scheme, and "example.org/a:b" that a colon
    // behind a slash does not make one.
    for (const char* link : {"", "file:///etc/passwd", "FILE:/x", "/etc/passwd", "example.org/a:b", "--help",
                             "-a:b", ":x", " https://example.org", "https://example.org/\nrm"}) {
        EXPECT_FALSE(Links::Open(link)) << link;
        EXPECT_FALSE(Links::CanOpen(link).Value()) << link;
    }
    for (const char* link : {"javascript:alert(1)", "ssh://host", "other-app://play", "mailto:a@b.c"})
        EXPECT_FALSE(Links::Open(link)) << link;
    // The address must reach the desktop letter for letter, with neither $(id) nor the capitals
    // changed.
    EXPECT_TRUE(Links::Open("https://example.org/?a=$(id)"));
    EXPECT_TRUE(Links::Open("HTTP://127.0.0.1/a"));
    EXPECT_THAT(reached, ElementsAre("https://example.org/?a=$(id)", "HTTP://127.0.0.1/a"));
}

TEST_F(DeviceTest, ReadsLocaleNames) {
    // The script in zh-Hans-CN is dropped, and "ja" has no country, hence the space at the end of
    // what is expected. C and POSIX name no language and fall back to en US.
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "ko KR"}, {"pt-br", "pt BR"},   {"ja", "ja "},
        {"zh-Hans-CN", "zh CN"},  {"C.UTF-8", "en US"}, {"POSIX", "en US"}};
    for (const auto& [name, expected] : cases) {
        Locale::Set(name);
        EXPECT_EQ(Locale::Language() + " " + Locale::Country(), expected);
    }
}

TEST_F(DeviceTest, APermissionRefusedTwiceIsOfferedOnlyInTheSettings) {
    const std::string id = Device::Id();
    // Both requests are made before the answer, so one No settles them together. It counts as a
    // single refusal, for the dialog comes again on the next day.
    const Future<bool> first = Permissions::Request(Permission::Camera);
    const Future<bool> second = Permissions::Request(Permission::Camera);
    Dialogs::Answer(false);
    EXPECT_FALSE(first.Value() || second.Value());

    RestartOnDay(1);
    EXPECT_EQ(Device::Id(), id);
    EXPECT_FALSE(Permissions::IsGranted(Permission::Camera));
    Permissions::Request(Permission::Camera);
    ASSERT_NE(Dialogs::Current(), nullptr);
    Dialogs::Answer(false);

    RestartOnDay(1);
    // With two refusals on record the request ends in false and puts up no dialog. OpenSettings
    // has a dialog of its own, and a Yes there still holds after the restart.
    EXPECT_FALSE(Permissions::Request(Permission::Camera).Value());
    EXPECT_EQ(Dialogs::Current(), nullptr);
    Permissions::OpenSettings();
    Dialogs::Answer(true);
    EXPECT_EQ(Dialogs::Current(), nullptr);

    RestartOnDay(2);
    EXPECT_TRUE(Permissions::Request(Permission::Camera).Value());
}

TEST_F(DeviceTest, NotificationsWaitAcrossRunsAndShowOnce) {
    Permissions::Set(Permission::Notifications, true);
    // Refused for its empty text, as its title and its day would do.
    EXPECT_FALSE(Notifications::Schedule({9, "ok", "", Day(1)}));
    // The entry for day 5 below has the same number, 5, and takes the place of this one.
    Notifications::Schedule({5, "ok", "replaced", Day(5)});
    for (const int day : {5, 1, 3})
        ASSERT_TRUE(Notifications::Schedule({day, "ok", "day " + std::to_string(day), Day(day)}));
    Notifications::Schedule({7, "no service", "day 7", Day(7)});
    Notifications::Schedule({8, "ok", "refused", Day(8)});

    // Days 1 and 3 both went by before day 4, and just the later one is shown. The second run adds
    // nothing, so the list keeps its one entry.
    for (int run = 0; run < 2; ++run) {
        RestartOnDay(4);
        Step(5);
        EXPECT_THAT(reached, ElementsAre("day 3"));
    }
    MoveToDay(7);
    Step(5);
    ASSERT_NE(Toasts::Current(), nullptr);
    EXPECT_EQ(Toasts::Current()->text, "day 7");

    // Number 8 falls due without the permission: it is dropped, not kept for later.
    Permissions::Set(Permission::Notifications, false);
    MoveToDay(9);
    Step(5);
    EXPECT_THAT(reached, ElementsAre("day 3", "day 5"));
    EXPECT_TRUE(Notifications::Waiting().empty());
}

}  // namespace
}  // namespace mibbo::platform
