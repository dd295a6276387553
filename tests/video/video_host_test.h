#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include <mutex>

#include "engine/assets/assets.h"
#include "engine/render/bitmap.h"
#include "engine/scene/template.h"
#include "platform/configuration.h"
#include "support/app_test.h"

namespace mibbo::video {

/// The app, with a content host that serves what the test has put there and 404 for the rest.
class VideoHostTest : public AppTest {
protected:
    static constexpr char kLinkedPath[] = "/api/content/v1/object-linked-content";

    static std::string CataloguePath(const std::string& language) {
        return "/api/content/v1/videozone?language=" + language;
    }
    static std::string Success(const std::string& data) {
        return R"({"success": true, "data": )" + data + "}";
    }
    static std::string Png(int width = 4) { return Bitmap(width, 2, {255, 0, 0, 255}).EncodePng(); }

    void SetUp() override {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            requests.push_back(request);
            const auto file = files.find(request.target);
            if (file == files.end()) {
                response.status = 404;
            } else {
                response.body = file->second;
            }
        });
        origin = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        Launch();
        // The catalogue and its pictures come from here, which stands in for the service.
        platform::Configuration::Current().contentApi = origin;
        platform::Configuration::Current().service = origin;
    }

    void TearDown() override {
        AppTest::TearDown();
        server.stop();
        listener.join();
    }

    /// "ORIGIN" in the body stands for this host.
    void Serve(const std::string& target, std::string body) {
        for (auto at = body.find("ORIGIN"); at != std::string::npos; at = body.find("ORIGIN"))
            body.replace(at, 6, origin);
        const std::lock_guard lock(mutex);
        files[target] = std::move(body);
    }

    /// Those since the last call whose target holds this text. The rest are dropped.
    std::vector<httplib::Request> TakeRequests(std::string_view part = {}) {
        const std::lock_guard lock(mutex);
        std::erase_if(requests,
                      [&](const auto& request) { return request.target.find(part) == std::string::npos; });
        return std::exchange(requests, {});
    }

    std::vector<std::string> TakeTargets(std::string_view part = {}) {
        std::vector<std::string> targets;
        for (const auto& request : TakeRequests(part)) targets.push_back(request.target);
        return targets;
    }

    /// The HUD, the transitions and the catalogue service, once that has made all of its requests.
    void StartLongLivedObjects() {
        Assets::Load<Template>("LongLivedObjects")->Instantiate();
        RunFor(6);
        TakeRequests();
    }

    std::string origin;

private:
    httplib::Server server;
    std::thread listener;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::vector<httplib::Request> requests;
};

}  // namespace mibbo::video
