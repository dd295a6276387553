/*
 * Runs an HTTP server on the local machine beside the app, records each request and answers with
 * the status and body the test has set. The server answers on threads of its own, so the answer
 * and the recorded requests are shared under a mutex, while hanging is an atomic that handlers
 * wait on.
 */
#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <mutex>

#include "engine/storage/storage.h"
#include "platform/configuration.h"
#include "support/app_test.h"

namespace mibbo {

/// The app, with an event log and a version file that answer as the test says.
class FakeHostTest : public AppTest {
protected:
    void SetUp() override {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // Waits before taking the mutex, so a held request doesn't block AnswerWith or
            // TakeRequests. It is recorded only once it is let go.
            hanging.wait(true);
            const std::lock_guard lock(mutex);
            requests.push_back(request);
            response.status = status;
            response.body = body;
        };
        server.Post("/q.php", answer);
        server.Get("/app/version/.*", answer);
        // The system picks a free port, which must be known before Restart can hand out the
        // addresses.
        origin = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        Restart();
    }

    void TearDown() override {
        // Held handlers must be let go first, or stopping the server and joining its thread would
        // wait for them. The app is torn down while the host can still answer.
        SetHanging(false);
        AppTest::TearDown();
        server.stop();
        listener.join();
    }

    void Restart() {
        Launch();
        platform::Configuration::Current().eventLog = origin + "/q.php";
        platform::Configuration::Current().versionFile = origin + "/app/version";
    }

    void AnswerWith(int newStatus, std::string newBody = {}) {
        const std::lock_guard lock(mutex);
        status = newStatus;
        body = std::move(newBody);
    }

    void SetHanging(bool on) {
        hanging = on;
        hanging.notify_all();
    }

    std::vector<httplib::Request> TakeRequests() {
        const std::lock_guard lock(mutex);
        // Leaves the list empty, so each request is handed out once.
        return std::exchange(requests, {});
    }

    static void Finish(Routine routine) {
        const RoutineHandle task = StartTask(std::move(routine));
        // A failed ASSERT leaves only Finish; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return !task.IsRunning(); }));
        Step();
    }

    std::filesystem::path AppData(std::string_view name) const {
        return folder.path / "data/my_app_data" / name;
    }

private:
    httplib::Server server;
    std::thread listener;
    std::string origin;
    std::atomic<bool> hanging = false;
    std::mutex mutex;
    int status = 200;
    std::string body;
    std::vector<httplib::Request> requests;
};

}  // namespace mibbo
