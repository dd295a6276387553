/*
 * Drives the HTTP client against a real server on the loopback address. The fixture starts the
 * server on its own thread, and its handlers echo headers or form fields, redirect, hang, or break
 * off halfway. Requests run in the background while the tests step frames, since a call is seen as
 * done only through the frame loop. Around this the tests cover redirects, limits, downloads to
 * files, cancelling and the state of the network.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/core/frame.h"
#include "engine/core/jobs.h"
#include "engine/core/trace.h"
#include "engine/net/network.h"
#include "engine/net/service_key.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class HttpTest : public EngineTest {
protected:
    void SetUp() override {
        server.Get("/big", [](const Request&, Response& response) {
            response.set_content(std::string(6000, 'x'), "a/b");
        });
        server.Get("/cookie", [](const Request& request, Response& response) {
            response.body = request.get_header_value("Cookie");
        });
        server.Get("/key", [](const Request& request, Response& response) {
            response.body = request.get_header_value(std::string(ServiceKey::kHeader).c_str());
        });
        server.Get("/go", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        // Blocks one of the server's threads until StopServer fulfils the promise.
        server.Get("/hang", [this](const Request&, Response&) { released.wait(); });
        server.Get("/cut", [](const Request&, Response& response) {
            // Promises 100 bytes but sends 4. A successful write makes the provider return false,
            // which breaks off the reply.
            response.set_content_provider(
                100, "a/b", [](size_t, size_t, httplib::DataSink& sink) { return !sink.write("part", 4); });
        });
        server.Post("/form", [](const Request& request, Response& response) {
            response.body = request.get_param_value("a&b");
        });
        // Binding comes before listening, so the port is known before the thread starts.
        port = std::to_string(server.bind_to_any_port("127.0.0.1"));
        origin = "http://127.0.0.1:" + port;
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    void TearDown() override {
        // The engine is torn down while /hang still holds its requests, so a teardown that waited
        // for their replies would get stuck.
        EngineTest::TearDown();
        StopServer();
    }

    void StopServer() {
        // A test may have stopped the server already, and TearDown calls this again. Fulfilling
        // the promise twice would throw.
        if (!listener.joinable()) return;
        // Handlers waiting in /hang must be let go first, or joining the listener could wait for
        // them forever.
        release.set_value();
        server.stop();
        listener.join();
    }

    // Steps frames until the call is done, so it returns only for calls that finish, fail or are
    // cancelled.
    static HttpResponse Await(const HttpCall& call) {
        while (!call.IsDone()) Frame::Step();
        return call.Response();
    }

    httplib::Server server;
    std::thread listener;
    std::promise<void> release;
    // Taken from the promise above, which therefore has to be declared first. It is shared so that
    // several requests can wait on it.
    std::shared_future<void> released = release.get_future();
    std::string port;
    std::string origin;
    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path;
};

TEST_F(HttpTest, RepliesArriveInTheNextFrameInTheOrderOfSending) {
    // If the client took its proxy from the environment, the requests would go to port 1 and fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    Trace::Start();
    // The name and the value hold characters that have a meaning in form data, so they come back
    // intact only if they are escaped.
    const HttpCall form = Http::PostForm(origin + "/form", {{"a&b", "1+1=곰"}});
    const HttpCall missing = Http::Get(origin + "/missing");
    const HttpCall head = Http::Send({.url = origin + "/big", .method = "HEAD"});
    // Nothing is done before a frame is stepped, however fast the server answers.
    EXPECT_FALSE(form.IsDone());
    Step(1);
    unsetenv("http_proxy");

    EXPECT_EQ(form.Response().body, "1+1=곰");
    EXPECT_FALSE(missing.Response().Ok());
    // A HEAD reply has no body but still states the length that a GET would have.
    EXPECT_EQ(head.Response().Header("content-length"), "6000");
    std::string seen;
    for (const Json& entry : Trace::Take()) seen += entry["method"].AsString() + entry["status"].Dump() + " ";
    EXPECT_EQ(seen, "POST200 GET404 HEAD200 ");
}

TEST_F(HttpTest, RefusesUnsafeRequestsAlsoBehindARedirect) {
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = "http://example.invalid/"}, "plain http"},
        {{.url = "http://127.0.0.1.example.invalid/"}, "plain http"},
        {{.url = "http://127.0.0.1@example.invalid/"}, "plain http"},
        {{.url = "file:///etc/passwd"}, "not valid"},
        {{.url = "ftp://127.0.0.1/file"}, "not accepted"},
        {{.url = origin + "/go?to=http://example.invalid/"}, "plain http"},
        {{.url = origin + "/go?to=file:///etc/passwd"}, "cannot be followed"},
        {{.url = origin + "/cookie", .headers = {{"Cookie", "a\r\nEvil: 1"}}}, "control character"},
        {{.url = origin + "/big", .maxBytes = 5999}, "longer than"},
    };
    for (const auto& [request, reason] : cases)
        EXPECT_THAT(Await(Http::Send(request)).error, HasSubstr(reason)) << request.url;
}

TEST_F(HttpTest, HeadersFollowARedirectOnlyWithinTheirOrigin) {
    const auto cookieSeenAt = [&](const std::string& target) {
        const HttpResponse response =
            Await(Http::Send({.url = origin + "/go?to=" + target, .headers = {{"Cookie", "secret"}}}));
        // The error is joined on so that an empty result means a reply without the cookie and not
        // a failed request.
        return response.error + response.body;
    };
    EXPECT_EQ(cookieSeenAt("/cookie"), "secret");
    // This is the same server and port, but another host name makes it another origin.
    EXPECT_EQ(cookieSeenAt("http://localhost:" + port + "/cookie"), "");
}

TEST_F(HttpTest, TheServiceKeyGoesOnlyToItsOwnOrigin) {
    const auto keySeenAt = [&](const std::string& url) { return Await(Http::Get(url)).body; };
    const std::string elsewhere = "http://localhost:" + port + "/key";
    EXPECT_EQ(keySeenAt(origin + "/key"), "");
    ServiceKey::Use(origin, "sesame");
    EXPECT_EQ(keySeenAt(origin + "/key"), "sesame");
    EXPECT_EQ(keySeenAt(origin + "/go?to=/key"), "sesame");
    EXPECT_EQ(keySeenAt(elsewhere), "");
    // The request starts at the key's own origin, and the key is still dropped on the way to the
    // other one.
    EXPECT_EQ(keySeenAt(origin + "/go?to=" + elsewhere), "");
    ServiceKey::Use(origin, "");
    EXPECT_EQ(keySeenAt(origin + "/key"), "");
}

TEST_F(HttpTest, AFailedDownloadLeavesTheFileAsItWas) {
    WriteWholeFile(folder / "bundle", "old");
    // One download breaks off midway and the other gets a 404. The limit of 9999 bytes is not
    // reached by either.
    for (const char* path : {"/cut", "/missing"})
        EXPECT_FALSE(Await(Http::Download(origin + path, folder / "bundle", 9999)).Ok());
    EXPECT_EQ(ReadWholeFile(folder / "bundle"), "old");
    // A single entry shows that no partial file is left beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(HttpTest, ASlowNetworkCountsGameTimeAndSwitchingOffCutsIt) {
    Network::SetSpeedLimit(6000);
    const HttpCall whole = Http::Download(origin + "/big", folder / "whole", 6000);
    // Thirty frames are half a second, in which 6000 bytes a second let 3000 of the 6000 through.
    Step(30);
    EXPECT_FLOAT_EQ(whole.Progress(), 0.5f);
    // The file appears under its name only once it is complete.
    EXPECT_FALSE(std::filesystem::exists(folder / "whole"));
    Step(30);
    EXPECT_TRUE(whole.Response().Ok());
    EXPECT_EQ(std::filesystem::file_size(folder / "whole"), 6000u);

    const HttpCall cut = Http::Download(origin + "/big", folder / "cut", 6000);
    Step(30);
    Network::SwitchOn(false);
    EXPECT_FALSE(Await(cut).Ok());
    EXPECT_FALSE(Await(Http::Get(origin + "/big")).Ok());
    // Only the first download is there: the one that was cut leaves nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(HttpTest, AHangingServerHoldsUpNeitherFramesNorOtherRequestsNorTheExit) {
    // Frames would otherwise wait for running jobs, and two of these requests get no answer while
    // the test runs.
    Jobs::SetPatience({});
    const HttpCall cancelled = Http::Send({.url = origin + "/hang", .timeoutSeconds = 9999});
    const HttpCall abandoned = Http::Send({.url = origin + "/hang", .timeoutSeconds = 9999});
    EXPECT_TRUE(Await(Http::Get(origin + "/big")).Ok());
    cancelled.Cancel();
    EXPECT_EQ(Await(cancelled).error, "cancelled");
    EXPECT_FALSE(Await(Http::Send({.url = origin + "/hang", .timeoutSeconds = 1})).Ok());
    // This call is left open on purpose, so that TearDown has to cope with a request still under
    // way.
    EXPECT_FALSE(abandoned.IsDone());
}

TEST_F(HttpTest, ReachabilityFollowsTheWatchedService) {
    Network::WatchService(origin);
    Step(2);
    EXPECT_TRUE(Network::IsReachable());
    StopServer();
    // Eleven seconds of frames, long enough for the service to be checked again after the server
    // has gone.
    Step(11 * 60);
    EXPECT_FALSE(Network::IsReachable());
}

}  // namespace
}  // namespace mibbo
