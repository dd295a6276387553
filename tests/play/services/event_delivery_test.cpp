/*
 * Counts the events that reach a local log service, to show that each queued record arrives
 * exactly once after the network was off, the service hung, or the app was quit or killed. The
 * service handles requests on its own threads, so the counts are kept under a mutex and the
 * hanging switch is atomic.
 */
#include <httplib.h>

#include <future>

#include "engine/storage/files.h"
#include "support/playthrough.h"

namespace mibbo {
namespace {

class EventDeliveryTest : public Playthrough {
protected:
    void SetUp() override {
        server.Post("/q.php", [this](const httplib::Request& request, httplib::Response& response) {
            // Read anew for each request. One caught here stays blocked until TearDown, even after
            // the switch is turned off, and its events are never counted.
            if (hanging) {
                released.wait();
                response.status = 500;
                return;
            }
            // The JSON begins after the first five characters of the body.
            const Json batch = Json::Parse(request.body.substr(5));
            const std::lock_guard lock(mutex);
            for (const Json& item : batch["log"].Items()) ++arrivals[item["event"].AsString()];
        });
        origin = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    void TearDown() override {
        Quit();
        release.set_value();
        server.stop();
        listener.join();
    }

    void Open() { Start({"--scene", "InterfaceKit", "--service", origin}); }

    /// Plays on until nothing waits in the file any more.
    void AwaitDelivery() {
        const auto file = folder.path / "data/my_app_data/send_failed_event.json";
        // Gives up after 1000 waits of half a second without failing; the counts checked
        // afterwards show what is missing.
        for (int tries = 0; tries < 1000 && std::filesystem::exists(file); ++tries) Do("wait 0.5");
    }

    int Arrivals(const std::string& event) {
        const std::lock_guard lock(mutex);
        return arrivals[event];
    }

    std::atomic<bool> hanging = false;

private:
    httplib::Server server;
    std::thread listener;
    std::string origin;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::mutex mutex;
    std::map<std::string, int> arrivals;
};

TEST_F(EventDeliveryTest, WhatWasQueuedOfflineArrivesOnceOnline) {
    Open();
    Do("wait 1\n net off\n pause\n resume\n wait 1\n pause\n resume\n wait 1");
    EXPECT_EQ(Arrivals("app_to_background"), 0);
    // Two pauses were made offline and this is the third, hence the 3 below: a lost record would
    // give less, a repeated one more.
    Do("net on\n pause\n resume");
    AwaitDelivery();
    EXPECT_EQ(Arrivals("app_to_background"), 3);
}

TEST_F(EventDeliveryTest, AHangingServiceHoldsNoFrameUpAndNeitherQuitNorKillLosesARecord) {
    hanging = true;
    Open();
    Do("wait 5");
    Quit();
    Open();
    Do("wait 5");
    Kill();

    hanging = false;
    Open();
    AwaitDelivery();
    // The counts span all three runs, so a record sent again after it was taken would make 2.
    EXPECT_EQ(Arrivals("ubid"), 1);
    EXPECT_EQ(Arrivals("app_to_background"), 1);
}

}  // namespace
}  // namespace mibbo
