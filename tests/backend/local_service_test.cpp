/*
 * Runs the local backend on a loopback port and talks to it over real HTTP. Requests go through
 * one helper that puts the service's origin before a relative path; replies are judged by status
 * or JSON, and what was stored is read straight from the database file. The service takes its time
 * from a counter in the fixture, so days pass by adding seconds, and it can be stopped and started
 * again on the same folder. Together the tests cover event history, file serving, accounts,
 * sign-in limits, the service key and signed video streams.
 */
#include "backend/local_service.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <future>
#include <map>

#include "backend/server/connection.h"
#include "backend/server/loopback_server.h"
#include "backend/store/accounts.h"
#include "backend/store/attempt_limits.h"
#include "engine/net/service_key.h"
#include "engine/net/transfer.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/slow_connections.h"

namespace mibbo::backend {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// In seconds, the unit of the service's clock: 86,400.
constexpr int64_t kDay = 24 * 60 * 60;

// One film sits in a series and one stands alone with an object key. Titles are not given in every
// language, and {language} in a stream is filled in by the service.
constexpr std::string_view kCatalogue = R"({
  "series": [{"id": 1, "title": {"en": "Ducks", "ko": "오리"}, "thumbnail": "video/ducks.png", "episodes": [
    {"id": 11, "title": {"en": "One duck"}, "thumbnail": "video/one.png", "stream": "one/{language}.m3u8"}]}],
  "singles": [{"id": 21, "title": {"en": "Paws"}, "thumbnail": "video/paws.png", "stream": "paws/{language}.m3u8",
               "objectKeys": ["soap"]}]})";

class LocalServiceTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }

    // The old service is gone before the new one opens the same folder, so nothing passes between
    // them except through the disk. The key is read here, so a test that changes it has to
    // restart.
    void Restart() {
        service.reset();
        service.emplace(ServiceOptions{.dataFolder = root / "service",
                                       .siteFolder = root / "site",
                                       .unixSeconds = [this] { return now.load(); },
                                       .key = key});
    }

    // Takes the request by value, because the origin is put before its path; the caller's copy
    // stays relative and can be sent again.
    HttpResponse Ask(HttpRequest request) const {
        TransferControl control;
        request.url = service->Origin() + request.url;
        request.timeoutSeconds = 300;
        return Transfer(request, control);
    }
    HttpResponse Get(std::string path, NamedValues headers = {}) const {
        return Ask({.url = path, .headers = headers});
    }
    HttpResponse Post(std::string path, std::string body, NamedValues headers = {}) const {
        return Ask({.url = path, .method = "POST", .headers = headers, .body = body});
    }
    // The status is dropped, so refusals are recognised by the errMsg in the reply.
    Json Call(std::string path, Json::Object body) const {
        return Json::Parse(Post(path, Json(body).Dump()).body);
    }
    // Opens a connection of its own beside the running service, so it sees what has been
    // committed.
    std::vector<Database::Row> Stored(std::string_view sql) const {
        return Database(root / "service/service.db").Query(sql);
    }

    TemporaryFolder temporary;
    std::filesystem::path root = temporary.path;
    // Atomic because the service's threads read it while a test moves it forward.
    std::atomic<int64_t> now = 1'800'000'000;
    std::string key;
    // Declared last and so destroyed first, while the clock it reads through the fixture and its
    // folder still exist.
    std::optional<LocalService> service;
};

TEST_F(LocalServiceTest, KeepsEventBatchesVerbatimAndWithinBounds) {
    // Decoding this as a form would cut it at the ampersand, turn the plus into a space and undo
    // %20. The stored row must equal the text after "data=" byte for byte.
    const std::string batch = R"({"log":[{"event":"a&b=c+d%20","pad":")" + std::string(20'000, 'x') + "\"}]}";
    EXPECT_EQ(Post("/q.php", "data=" + batch).status, 200);
    EXPECT_EQ(Post("/track", "[]").status, 200);
    // Answered, but not kept: the history below holds just the two batches.
    EXPECT_THAT(Post("/auth/visitor", "").body,
                testing::AllOf(HasSubstr("visitorId"), Not(HasSubstr("errCode"))));
    EXPECT_EQ(Stored("SELECT body FROM history ORDER BY id"), (std::vector<Database::Row>{{batch}, {"[]"}}));
}

TEST_F(LocalServiceTest, OneDevicesBatchesCannotPushOutAnothers) {
    // Doubled braces are literal ones for the formatter. The id inside the JSON is what a batch is
    // counted under.
    const auto send = [&](const std::string& device, size_t padding = 0) {
        return Post("/q.php", fmt::format(R"(data={{"id": "{}", "log": [{{"event": "{}"}}]}})", device,
                                          std::string(padding, 'x')))
            .status;
    };
    const auto kept = [&](const std::string& device) {
        return Stored("SELECT count(*) FROM history WHERE device = '" + device + "'").at(0).at(0);
    };
    EXPECT_EQ(send("child"), 200);
    // 3 << 20 is 3,145,728 bytes of padding per batch, and two of these do not fit within one
    // device's share.
    for (int batch = 0; batch < 3; ++batch) ASSERT_EQ(send("forger", 3 << 20), 200);
    EXPECT_EQ(kept("forger"), "1") << "within its own bounds";
    EXPECT_EQ(kept("child"), "1");

    // Fourteen more devices join "child" and "forger", which makes sixteen. The next unknown one
    // is refused, while a known one may still send.
    for (int device = 2; device < 16; ++device) ASSERT_EQ(send(fmt::format("made up {}", device)), 200);
    EXPECT_EQ(send("one too many"), 503);
    EXPECT_EQ(send("child"), 200);
    now += 31 * kDay;
    // The child has to send before the newcomer does: its last batch is 31 days old too, and it
    // would count as silent.
    EXPECT_EQ(send("child"), 200);
    EXPECT_EQ(send("one too many"), 200) << "in the place of those silent for a month";
    // All three of its batches remain, the oldest included, because age alone removes nothing
    // while the device is still active.
    EXPECT_EQ(kept("child"), "3");
    EXPECT_EQ(kept("forger"), "0");
}

TEST_F(LocalServiceTest, AnOlderDatabaseKeepsItsHistory) {
    // Stopped first, so that nothing else has the file open while the table is built by hand.
    service.reset();
    fs::create_directories(root / "service");
    sqlite3* old = nullptr;
    sqlite3_open((root / "service/service.db").c_str(), &old);
    // This table has no device column, which the service needs for its bounds. It must add what it
    // lacks and keep the row.
    sqlite3_exec(
        old,
        "CREATE TABLE history (id INTEGER PRIMARY KEY, route TEXT NOT NULL, received INTEGER NOT NULL, "
        "body TEXT NOT NULL); INSERT INTO history VALUES (1, '/track', 1, '[1]')",
        nullptr, nullptr, nullptr);
    sqlite3_close(old);
    Restart();
    EXPECT_EQ(Post("/track", "[2]").status, 200);
    EXPECT_EQ(Stored("SELECT body FROM history ORDER BY id"), (std::vector<Database::Row>{{"[1]"}, {"[2]"}}));
}

TEST_F(LocalServiceTest, RefusesWhatItShould) {
    WriteWholeFile(root / "site/page.html", "hello");
    // The name begins with the site folder's own name, so comparing paths as plain text would take
    // it for something inside.
    WriteWholeFile(root / "site-secret", "no");
    fs::create_symlink(root / "site-secret", root / "site/link");
    const std::string tooLong(LoopbackServer::kMostBodyBytes + 1, ' ');
    // Host must name this server exactly, and a user part before the address does not help. The
    // 1,048,576 nested brackets must end in a 400 and not in an exhausted stack. The encoded slash
    // turns the rest into an absolute path, and the zero byte would cut the name down to page.html
    // if it were handled as a C string.
    const std::pair<HttpRequest, int> cases[] = {
        {{.url = "/page.html"}, 200},
        {{.url = "/page.html", .headers = {{"Host", "example.invalid"}}}, 403},
        {{.url = "/page.html", .headers = {{"Host", "example.invalid@127.0.0.1"}}}, 403},
        {{.url = "/track",
          .method = "POST",
          .headers = {{"Origin", "https://example.invalid"}},
          .body = "[]"},
         403},
        {{.url = "/track", .method = "POST", .body = std::string(1 << 20, '[') + std::string(1 << 20, ']')},
         400},
        {{.url = "/%2e%2e/site-secret"}, 404},
        {{.url = "/%2f" + (root / "site-secret").string()}, 404},
        {{.url = "/page.html%00.png"}, 404},
        {{.url = "/link"}, 404},
        {{.url = "/"}, 404},
        {{.url = "/page.html", .method = "DELETE"}, 405},
        {{.url = "/app/version/7_watch"}, 404},
        {{.url = "/q.php", .method = "POST", .body = "data={\"log\":"}, 400},
        {{.url = "/q.php", .method = "POST", .body = "{\"log\":[]}"}, 400},
        {{.url = "/track", .method = "POST", .body = tooLong}, 413},
        {{.url = "/track", .method = "POST", .headers = {{"Transfer-Encoding", "chunked"}}, .body = tooLong},
         413},
        {{.url = "/account/signup", .method = "POST", .body = "garbage"}, 400},
    };
    for (const auto& [request, status] : cases) {
        const HttpResponse response = Ask(request);
        // A refusal in mid-body may reach the client as a broken connection.
        if (status == 413 && response.status == 0) continue;
        EXPECT_EQ(response.status, status) << request.url << ": " << response.error;
    }
    // The running service holds this port, so a second one must fail while being constructed.
    const int takenPort = Url::Parse(service->Origin())->port;
    EXPECT_THROW(LocalService({.dataFolder = root / "other", .port = takenPort}), std::runtime_error);
}

TEST_F(LocalServiceTest, WithAKeyItAnswersOnlyThoseWhoCarryIt) {
    WriteWholeFile(root / "site/page.html", "hello");
    WriteWholeFile(root / "site/documents/terms.html", "be kind");
    key = "sesame";
    Restart();
    const std::string mum = R"({"email": "mum@example.org", "password": "honey and toast"})";
    // Sign-up stands before login because the login needs the account. The last two are near
    // misses of the open documents: one climbs out of the folder, the other posts to it.
    const HttpRequest requests[] = {
        {.url = "/page.html"},
        {.url = "/app/version/7_tablet"},
        {.url = "/api/content/v1/videozone?language=en"},
        {.url = "/account/signup", .method = "POST", .body = mum},
        {.url = "/account/login", .method = "POST", .body = mum},
        {.url = "/q.php", .method = "POST", .body = R"(data={"id": "a", "log": []})"},
        {.url = "/documents/%2e%2e/page.html"},
        {.url = "/documents/terms.html", .method = "POST", .body = "[]"},
    };
    // A copy per round, so the wrong key does not stay in the list for the later loop.
    for (HttpRequest request : requests) {
        EXPECT_EQ(Ask(request).status, 403) << request.url;
        // Differs from the real key in the case of its last letter alone.
        request.headers = {{std::string(ServiceKey::kHeader), "sesamE"}};
        EXPECT_EQ(Ask(request).status, 403) << request.url << " with another key";
    }
    EXPECT_EQ(Get("/documents/terms.html").body, "be kind") << "a browser may show the documents";

    // From here on transfers to this origin carry the key by themselves. The setting is shared by
    // the process, hence the reset after the loop.
    ServiceKey::Use(service->Origin(), key);
    // Leaves out the two near misses, which are there for the refusals: 8 - 2 = 6 requests.
    for (const HttpRequest& request : std::span(requests).first(std::size(requests) - 2))
        EXPECT_EQ(Ask(request).status, 200) << request.url;
    ServiceKey::Use({}, {});
    EXPECT_EQ(Stored("SELECT count(*) FROM accounts"), (std::vector<Database::Row>{{"1"}}));
}

TEST_F(LocalServiceTest, SlowConnectionsAreClosedAndHoldNoWorkerFromOthers) {
    WriteWholeFile(root / "site/page.html", "hello");
    const auto awaitClosed = [](const SlowConnections& slow, int count) {
        // The server's own limit plus five seconds of slack; polling stops sooner once enough
        // connections are closed.
        const auto limit = Connection::Clock::now() + Connection::kRequestTime + std::chrono::seconds(5);
        while (slow.Closed() < count && Connection::Clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return slow.Closed();
    };
    {
        const SlowConnections alone(service->Origin(), 1);
        EXPECT_GE(awaitClosed(alone, 1), 1) << "with no one else waiting";
    }

    // Two more than there are workers, so even with one connection on each worker some would still
    // be waiting.
    const int count = LoopbackServer::kWorkerCount + 2;
    const SlowConnections slow(service->Origin(), count);
    // Gives the slow connections time to arrive, so that the request below really comes after
    // them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    TransferControl control;
    const auto asked = Connection::Clock::now();
    EXPECT_EQ(Transfer({.url = service->Origin() + "/page.html"}, control).body, "hello");
    // An answer within the time limit cannot be owed to a slow connection having run out of time.
    EXPECT_LT(Connection::Clock::now() - asked, Connection::kRequestTime) << "without waiting for the slow";
    EXPECT_GE(awaitClosed(slow, count), count);
}

TEST_F(LocalServiceTest, ServesRanges) {
    WriteWholeFile(root / "site/digits", "0123456789");
    // The file has ten bytes, at positions 0 to 9. "-2" asks for the last two, 8-99 is clipped to
    // 8-9, and 10- starts past the end. Several ranges at once get the whole file with a plain
    // 200.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"bytes=2-4", 206, "234", "bytes 2-4/10"}, {"bytes=7-", 206, "789", "bytes 7-9/10"},
        {"bytes=-2", 206, "89", "bytes 8-9/10"},   {"bytes=8-99", 206, "89", "bytes 8-9/10"},
        {"bytes=10-", 416, "", "bytes */10"},      {"bytes=0-1,4-5", 200, "0123456789", ""},
    };
    for (const auto& [range, status, body, contentRange] : cases) {
        const HttpResponse response = Get("/digits", {{"Range", range}});
        EXPECT_EQ(std::tie(response.status, response.body), std::tie(status, body)) << range;
        EXPECT_EQ(response.Header("content-range"), contentRange);
    }
}

TEST_F(LocalServiceTest, TheVersionFileListsNoEventsUntilOneIsSupplied) {
    EXPECT_EQ(Json::Parse(Get("/app/version/7_phone").body).At("event"), Json(Json::Array{}));
    // Picked up without a restart, with {origin} replaced by the address the service runs at.
    WriteWholeFile(root / "service/version.json", R"({"notice":"{origin}/a.png"})");
    EXPECT_EQ(Json::Parse(Get("/app/version/7_tablet").body)["notice"].AsString(),
              service->Origin() + "/a.png");
}

TEST_F(LocalServiceTest, AccountsOutlastARestartAndTokensExpire) {
    // An ordered list of pairs: mum[0] is the email and mum[1] the password, which lets the calls
    // below swap one of them.
    const Json::Object mum{{"email", "mum@example.org"}, {"password", "honey and toast"}};
    const auto profile = [&](const Json& session) {
        return Get("/account/profile", {{"Authorization", "Bearer " + session["access_token"].StringOr()}})
            .status;
    };
    const auto refresh = [&](const Json& session) {
        return Call("/account/refresh", {{"refresh_token", session.At("refresh_token")}});
    };

    const Json first = Call("/account/signup", mum);
    // Addresses are compared without regard to case.
    EXPECT_EQ(Call("/account/signup", {{"email", "MUM@example.org"}, mum[1]})["errMsg"], "email_taken");
    EXPECT_EQ(Call("/account/signup", {{"email", "dad@example"}, mum[1]})["errMsg"], "invalid_email");
    // Three characters, though nine bytes in UTF-8, and still refused.
    EXPECT_EQ(Call("/account/signup", {{"email", "dad@example.org"}, {"password", "곰곰곰"}})["errMsg"],
              "invalid_password");
    Restart();
    EXPECT_EQ(Call("/account/login", {mum[0], {"password", "honey and jam"}})["errMsg"], "wrong_credentials");
    const Json second = Call("/account/login", mum);
    // This token was issued before the restart, so sessions are kept on disk as well.
    EXPECT_EQ(profile(first), 200);

    // Exactly the lifetime, and already refused: the last valid second is the one before.
    now += Accounts::kAccessSeconds;
    EXPECT_EQ(profile(first), 401);
    const Json renewed = refresh(first);
    EXPECT_EQ(profile(renewed), 200);
    // Logging out with the first refresh token also ends the access token renewed from it, so the
    // whole session goes.
    Call("/account/logout", {{"refresh_token", first["refresh_token"]}});
    EXPECT_EQ(profile(renewed), 401);
    EXPECT_EQ(refresh(first)["errMsg"], "invalid_token");
    now += Accounts::kRefreshSeconds;
    // The second session was never logged out; age alone ends it.
    EXPECT_EQ(refresh(second)["errMsg"], "invalid_token");

    // Stopping the service closes the database before its file is read as raw bytes.
    service.reset();
    const std::string database = ReadWholeFile(root / "service/service.db").value();
    // Shows that the search can find plain text in this file, which gives the absences below their
    // meaning.
    EXPECT_NE(database.find("mum@example.org"), std::string::npos);
    for (const Json& secret : {mum[1].second, second["access_token"], second["refresh_token"]}) {
        EXPECT_EQ(database.find(secret.AsString()), std::string::npos);
    }
}

TEST_F(LocalServiceTest, EachFailedSignInPastTheFirstFewMakesTheNextWaitLonger) {
    const auto logIn = [&](const std::string& email, const std::string& password) {
        return Post("/account/login", Json(Json::Object{{"email", email}, {"password", password}}).Dump());
    };
    Call("/account/signup", {{"email", "mum@example.org"}, {"password", "honey and toast"}});
    for (int failure = 0; failure < AttemptLimits::kFreeFailuresOfAnAddress; ++failure)
        EXPECT_EQ(logIn("mum@example.org", "honey and jam").status, 401);
    // The right password also clears the count, so the next series starts with all its free
    // failures.
    EXPECT_EQ(logIn("mum@example.org", "honey and toast").status, 200)
        << "a parent who mistypes is not slowed";

    std::vector<std::string> waits;
    for (int failure = 0; failure < 6; ++failure) {
        const HttpResponse refused = logIn("MUM@example.org", "honey and jam");
        EXPECT_THAT(refused.body, HasSubstr("wrong_credentials"));
        waits.push_back(refused.Header("retry-after"));
        // Waits out each delay except the last, so the 8 seconds are still running when the loop
        // ends.
        if (failure < 5 && !waits.back().empty()) now += std::stoll(waits.back());
    }
    // Three failures are free. The fourth is still tried and sets a wait of 2, and each later one
    // doubles it. The capitals in the address do not open a separate count.
    EXPECT_THAT(waits, testing::ElementsAre("", "", "", "2", "4", "8"));
    const HttpResponse early = logIn("mum@example.org", "honey and toast");
    EXPECT_EQ(early.status, 429) << "not even the right password is tried";
    EXPECT_THAT(early.body, HasSubstr("too_many_attempts"));
    // Eight seconds are enough, so the attempt refused in between did not lengthen the wait.
    now += 8;
    EXPECT_EQ(logIn("mum@example.org", "honey and toast").status, 200);

    // One caller trying many addresses, as a sign-up tells which are taken.
    Restart();
    // A different address each time, so no single address uses up its free failures and just the
    // caller's count grows. The loop needs that count to start from nothing, hence the restart.
    for (int address = 0; address < AttemptLimits::kFreeFailuresOfACaller; ++address)
        EXPECT_EQ(logIn(fmt::format("{}@example.org", address), "honey and jam").status, 401);
    // Learning that an address is taken counts as a failure of the caller. It is the one past the
    // free ones, so it sets the wait that the next login meets.
    EXPECT_EQ(
        Call("/account/signup", {{"email", "mum@example.org"}, {"password", "honey and jam"}})["errMsg"],
        "email_taken");
    EXPECT_EQ(logIn("dad@example.org", "honey and jam").status, 429);
    now += 2;
    EXPECT_EQ(logIn("dad@example.org", "honey and jam").status, 401);
}

TEST_F(LocalServiceTest, SignInsSentSideBySideGetNoMoreTriesThanOneAfterAnother) {
    Call("/account/signup", {{"email", "mum@example.org"}, {"password", "honey and toast"}});
    const std::string wrong = R"({"email": "mum@example.org", "password": "honey and jam"})";
    std::vector<std::future<int>> answers;
    // Twice as many as there are workers, each on its own thread, so checks overlap and some
    // requests queue.
    for (size_t attempt = 0; attempt < 2 * LoopbackServer::kWorkerCount; ++attempt)
        answers.push_back(
            std::async(std::launch::async, [&] { return Post("/account/login", wrong).status; }));
    std::map<int, int> statuses;
    for (std::future<int>& answer : answers) ++statuses[answer.get()];
    // The failure past the free ones is tried, and sets the wait.
    const int tried = AttemptLimits::kFreeFailuresOfAnAddress + 1;
    // The clock stands still, so the wait never runs out. With three free failures four attempts
    // get 401 and the rest 429; checking and counting must happen as one step for this to hold.
    EXPECT_EQ(statuses, (std::map<int, int>{{401, tried}, {429, static_cast<int>(answers.size()) - tried}}));
}

TEST_F(LocalServiceTest, ADamagedDatabaseIsSetAside) {
    // Not a database at all, and put in place before the first request that needs one.
    WriteWholeFile(root / "service/service.db", std::string(5000, '?'));
    EXPECT_EQ(Post("/track", "[]").status, 200);
    // The damaged file is kept under another name while the service carries on with a new one.
    EXPECT_TRUE(fs::exists(root / "service/service.db.damaged"));
}

TEST_F(LocalServiceTest, TheCatalogueSpeaksFiveLanguages) {
    WriteWholeFile(root / "site/video/catalogue.json", kCatalogue);
    const Json korean = Json::Parse(Get("/api/content/v1/videozone?language=ko").body);
    const Json& series = korean["data"]["series"].Items().at(0);
    EXPECT_EQ(series["title"], "오리");
    EXPECT_EQ(series["thumbnail"], Json(service->Origin() + "/video/ducks.png"));
    // The stream's {language} has become "ko", and the three query values are the signature that
    // the stream test turns into cookies.
    EXPECT_THAT(series["episodes"].Items().at(0)["signedUrl"].AsString(),
                testing::MatchesRegex(
                    ".*/one/ko.m3u8\\?Policy=[-_0-9A-Za-z]+&Key-Pair-Id=[0-9a-f]+&Signature=[-_0-9A-Za-z]+"));
    // Chinese is not among the five, and the refusal is told in the reply's JSON.
    EXPECT_EQ(Json::Parse(Get("/api/content/v1/videozone?language=zh").body)["success"], false);

    std::string linked;
    const Json reply = Json::Parse(Get("/api/content/v1/object-linked-content").body);
    for (const Json& entry : reply["data"].Items())
        linked += entry["objectKey"].AsString() + ":" + entry["language"].AsString() + " ";
    // Just one film has an object key. It is listed once per language, although its title is given
    // in English alone.
    EXPECT_EQ(linked, "soap:en soap:ko soap:ja soap:es soap:pt ");
}

TEST_F(LocalServiceTest, AStreamOpensOnlyToItsOwnCookieForThirtyDays) {
    WriteWholeFile(root / "site/video/catalogue.json", kCatalogue);
    // Two files belong to the film whose cookie is used, and one belongs to the other film.
    for (const char* file : {"paws/en.m3u8", "paws/0.ts", "one/0.ts"})
        WriteWholeFile(root / "site/video/streams" / file, "film");
    const Json zone = Json::Parse(Get("/api/content/v1/videozone?language=en").body);
    const Url url =
        Url::Parse(zone["data"]["objectLinkedContents"].Items().at(0)["signedUrl"].AsString()).value();
    std::string cookie;
    // The cookies carry the same names and values as the signed address, with a prefix before each
    // name.
    for (const auto& [name, value] : Url::DecodeForm(url.query))
        cookie += (cookie.empty() ? "" : ";") + ("CloudFront-" + name + "=" + value);
    const NamedValues genuine = {{"Cookie", cookie}};
    // Flips the lowest bit in the third character of the first value, after the genuine cookie has
    // been copied.
    cookie[cookie.find('=') + 3] ^= 1;
    const NamedValues forged = {{"Cookie", cookie}};

    // A cookie made before the restart must still be accepted, so the means to check it outlast
    // the process.
    Restart();
    now += 29 * kDay;
    EXPECT_EQ(Get(url.path, genuine).body, "film");
    EXPECT_EQ(Get("/video/streams/paws/0.ts", genuine).status, 200);
    EXPECT_EQ(Get("/video/streams/paws/0.ts").status, 403);
    EXPECT_EQ(Get("/video/streams/paws/0.ts", forged).status, 403);
    // A valid signature opens the film it was made for and no other.
    EXPECT_EQ(Get("/video/streams/one/0.ts", genuine).status, 403);
    // Each of these would lead to the other film once tidied up. They are refused as not found
    // before the cookie's own folder could make them look permitted.
    for (const char* detour :
         {"/video/streams/paws/%2e%2e/one/0.ts", "/video//streams/one/0.ts", "/video/%2e/streams/one/0.ts"}) {
        EXPECT_EQ(Get(detour, genuine).status, 404) << detour;
    }
    // Now exactly thirty days after signing, which is already too late.
    now += kDay;
    EXPECT_EQ(Get(url.path, genuine).status, 403);
}

}  // namespace
}  // namespace mibbo::backend
