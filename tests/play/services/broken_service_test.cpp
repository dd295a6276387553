/*
 * Runs the app against a service that is unreachable, never answers, or answers with rubbish, and
 * checks that play goes on and the stored files survive. SetUp writes the files and starts the
 * service on its own thread before the test starts the app with that address. After the app has
 * quit, the session and version files must be unchanged, and the event file must hold the old
 * record beside the new ones.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/storage/files.h"
#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::HasSubstr;

/// A family with an account, a copy of the version file and a stored record meets a service that has broken.
class BrokenServiceTest : public Playthrough, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        WriteWholeFile(Data("account_session.json"), kSession);
        WriteWholeFile(Data("my_app_data/version_data.json"), kVersionFile);
        WriteWholeFile(Data("my_app_data/send_failed_event.json"),
                       R"({"failed_event": [{"name": "long_ago", "time": "2027-01-01 10:00:00"}]})");

        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (GetParam() == "hanging") released.wait();
            // To the event log, any 200 means that the batch is taken.
            response.status = request.path == "/q.php" ? 502 : 200;
            // The status and content type promise JSON, but the body is neither JSON nor valid
            // UTF-8, so only parsing it reveals the fault.
            response.set_content("<html>\xff Welcome to our hotel", "application/json");
            return httplib::Server::HandlerResponse::Handled;
        });
        // Nothing listens on port 1.
        const int port = server.bind_to_any_port("127.0.0.1");
        origin = "http://127.0.0.1:" + std::to_string(GetParam() == "down" ? 1 : port);
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // The order matters: the app goes first, while the service is still broken, then waiting
    // handlers are released, since the listener cannot finish and be joined while they block.
    void TearDown() override {
        Quit();
        release.set_value();
        server.stop();
        listener.join();
    }

    std::filesystem::path Data(std::string_view name) const { return folder.path / "data" / name; }

    static constexpr std::string_view kSession =
        R"({"user_id": 1, "email": "mum@example.org", "access_token": "a", "refresh_token": "r"})";
    static constexpr std::string_view kVersionFile = R"({"event": [], "version": 7})";
    std::string origin;

private:
    httplib::Server server;
    std::thread listener;
    std::promise<void> release;
    // Must be declared after the promise it is made from. Being shared, it lets several handler
    // threads wait at once.
    std::shared_future<void> released = release.get_future();
};

TEST_P(BrokenServiceTest, PlayGoesOnAndNothingStoredIsLost) {
    Start({"--scene", "LivingRoom_Space_Scene", "--service", origin});
    Do("until idle\n wait 3\n pause\n resume\n tap btn_settings\n until active txt_digits");
    PassGate();
    EXPECT_TRUE(IsActive("popup_title"));
    // Quits before reading, so that the files are in their final state.
    Quit();

    EXPECT_EQ(ReadWholeFile(Data("account_session.json")), kSession);
    EXPECT_EQ(ReadWholeFile(Data("my_app_data/version_data.json")), kVersionFile);
    EXPECT_THAT(
        ReadWholeFile(Data("my_app_data/send_failed_event.json")).value_or(""),
        testing::AllOf(HasSubstr("long_ago"), HasSubstr("start_app"), HasSubstr("app_to_background")));
}

INSTANTIATE_TEST_SUITE_P(, BrokenServiceTest, testing::Values("down", "hanging", "garbage"),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace mibbo
