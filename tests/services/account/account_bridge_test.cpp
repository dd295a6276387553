/*
 * Checks the account layer from the callback tables up to real sign-in sessions and the
 * configuration of each platform. Requests are registered under an identifier, and an answer that
 * carries this identifier as JSON finds its callback again. The session tests sign up against the
 * service first, then restart the app, cut the network or alter the stored session file to see
 * when the parent stays signed in. Answers arrive over later frames, so these tests must run the
 * app while they wait.
 */
#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "engine/storage/storage.h"
#include "platform/configuration.h"
#include "services/account/bridge/callback_manager.h"
#include "services/account/kit/account_client.h"
#include "services/account/membership_manager.h"
#include "services/account/sdk_config.h"
#include "support/app_test.h"

namespace mibbo::services {
namespace {

using testing::ElementsAre;

// The value goes in as given. A C string becomes a JSON string that itself holds JSON text, which
// is the form the callbacks read; an object stays nested, which they reject.
std::string Message(const std::string& identifier, Json value) {
    return Json(Json::Object{{"identifier", identifier}, {"value", std::move(value)}}).Dump();
}

using CallbackManagerTest = EngineTest;

TEST_F(CallbackManagerTest, EachAnswerFindsItsOwnCallbackOnceAndOnlyInItsOwnTable) {
    // Each listener notes its own name with the token, so the list shows who got which answer and
    // in what order.
    std::vector<std::string> heard;
    const auto listener = [&](std::string name) {
        return [&heard, name](const AndroidVIDCallbackResult& result) {
            heard.push_back(name + result.AccessToken());
        };
    };
    const std::string first = CallbackManager::AddAction(VIDAction(listener("first ")));
    const std::string second = CallbackManager::AddAction(VIDAction(listener("second ")));
    const std::string twin = CallbackManager::AddAction(AndroidVIDAction(listener("twin ")));

    // The first answer uses up the callback, so "b" finds nobody. The twin sits in the other
    // table: "c" does not reach it but leaves it registered, and "e" still does.
    CallbackManager::VIDCallback(Message(second, R"({"accessToken": "a"})"));
    CallbackManager::VIDCallback(Message(second, R"({"accessToken": "b"})"));
    CallbackManager::VIDCallback(Message(twin, R"({"accessToken": "c"})"));
    CallbackManager::VIDCallback(Message(first, R"({"accessToken": "d"})"));
    CallbackManager::AndroidVIDCallback(Message(twin, R"({"accessToken": "e"})"));
    EXPECT_THAT(heard, ElementsAre("second a", "first d", "twin e"));
}

TEST_F(CallbackManagerTest, NoMalformedAnswerOpensTheGate) {
    std::vector<bool> heard;
    const std::string id =
        CallbackManager::AddBooleanResultAction([&](const auto& gate) { heard.push_back(gate.Result()); });
    // The cut-off object and the message without a value are ignored, while the bare word and the
    // nested value throw. None of the four may use up the identifier, because the last message
    // below still has to find its callback.
    CallbackManager::OnBooleanResultCallback("{");
    CallbackManager::OnBooleanResultCallback(R"({"identifier": ")" + id + "\"}");
    EXPECT_THROW(CallbackManager::OnBooleanResultCallback("yes"), DataError);
    EXPECT_THROW(CallbackManager::OnBooleanResultCallback(Message(id, Json::Object{{"result", true}})),
                 DataError);
    EXPECT_TRUE(heard.empty());
    // A well-formed answer that names no result counts as false.
    CallbackManager::OnBooleanResultCallback(Message(id, "{}"));
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(CallbackManagerTest, TheDummyBackEndNeverAnswers) {
    platform::Configuration::Current().accountKit = false;
    MembershipManager::ShowKidsLock([](const auto&) { ADD_FAILURE(); });
    MembershipManager::Login([](const auto&) { ADD_FAILURE(); });
    // A late answer would arrive during these frames and fail the test through either callback. No
    // screen may have been created either.
    Step(5);
    EXPECT_TRUE(Scenes::TopLevelObjects().empty());
    EXPECT_THAT(MembershipManager::SDKVersion(), testing::MatchesRegex("helloWorld\n.*5\\.0\\.0.*"));
    EXPECT_THROW(MembershipManager::FetchTokenForAndroid(true, {}), std::logic_error);
}

// Starts each test with a parent signed in. Signing up is a routine that advances with the frames,
// so SetUp runs the app until the session is there.
class AccountSessionTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartTask(SignUp());
        ASSERT_TRUE(RunUntil(MembershipManager::IsAuthorized));
    }

    static Routine SignUp() { co_await AccountClient::SignUp("mum@example.org", "honey and oats"); }

    // Makes a callback request read like a plain call by running frames until the answer is in. It
    // takes a function pointer, so a lambda passed here cannot capture anything.
    static VIDCallbackResult Ask(void (*request)(VIDAction)) {
        const Promise<VIDCallbackResult> answer;
        // The callback keeps its own copy of the promise, and both copies share one result.
        request([answer](const VIDCallbackResult& result) { answer.Succeed(result); });
        RunUntil([&] { return answer.GetFuture().IsDone(); });
        return answer.GetFuture().Value();
    }

    static std::filesystem::path SessionFile() { return Storage::DataFolder() / "account_session.json"; }
};

TEST_F(AccountSessionTest, ItIsPrivateAndOutlastsARestart) {
    using std::filesystem::perms;
    // The comparison is exact, so a permission for the group or for others fails it as well.
    EXPECT_EQ(std::filesystem::status(SessionFile()).permissions(), perms::owner_read | perms::owner_write);
    // After a new launch the session can only come from the stored file.
    Launch();
    const VIDCallbackResult info = Ask(MembershipManager::FetchUserInfo);
    ASSERT_TRUE(info.Success()) << info.Error();
    EXPECT_EQ(Json::Parse(info.ResponseText())["email"], "mum@example.org");
    EXPECT_EQ(Json::Parse(info.ResponseText())["user_id"], MembershipManager::UserId());
}

TEST_F(AccountSessionTest, OnlyTheServicesOwnRefusalSignsTheParentOut) {
    // Being offline and getting a senseless answer are both failures to refresh, but neither says
    // that the session is over, so neither may end it.
    Network::SwitchOn(false);
    EXPECT_EQ(Ask(MembershipManager::PerformActionWithFreshTokens).Error(), "NOT_CONNECTED_TO_INTERNET");
    Network::SwitchOn(true);
    // This address answers 200 with something that is no session.
    platform::Configuration& hosts = platform::Configuration::Current();
    // The closing question mark turns whatever is appended to this host into a query, so each
    // request ends up at the same path.
    hosts.account = hosts.service + "/auth/visitor?";
    EXPECT_EQ(Ask(MembershipManager::PerformActionWithFreshTokens).Error(), "SERVER_ERROR");

    Launch();
    ASSERT_TRUE(MembershipManager::IsAuthorized());
    // The file is copied before the logout and put back after it. The next launch thus starts from
    // a session that the service has already ended.
    const std::string stolen = *ReadWholeFile(SessionFile());
    Ask(MembershipManager::Logout);
    WriteWholeFile(SessionFile(), stolen);

    Launch();
    // This refusal comes from the service itself, so both the session in memory and its file must
    // go.
    EXPECT_EQ(Ask(MembershipManager::PerformActionWithFreshTokens).Error(), "HTTP_UNAUTHORIZED");
    EXPECT_FALSE(MembershipManager::IsAuthorized());
    EXPECT_FALSE(std::filesystem::exists(SessionFile()));
}

TEST_F(AccountSessionTest, ARefreshUnderWayDoesNotUndoASignOut) {
    // The order matters: the refresh starts, the slow network keeps it under way, and the logout
    // comes before its answer. `Ask` then waits for the refresh to report, and that late result
    // must not bring the session back.
    Ask([](VIDAction action) {
        MembershipManager::PerformActionWithFreshTokens(std::move(action));
        Network::SetSpeedLimit(200);
        RunFor(0.2);
        MembershipManager::Logout({});
    });
    EXPECT_FALSE(MembershipManager::IsAuthorized());
}

using SdkConfigTest = AppTest;

TEST_F(SdkConfigTest, EachPlatformsRecordNamesTheAppItsOwnWay) {
    // Joins platform, app id, timeout and orientation into one line, so a single comparison covers
    // a whole record.
    const auto describe = [](const MemebershipSDKConfig& config) {
        return fmt::format("{} {} {} {}", config.Platform, config.AppCMSID, config.Timeout,
                           config.ForceLandscapeOriention);
    };
    EXPECT_EQ(describe(SDKConfigFactory::GetMembershipSDKConfiguration()),
              "Android com.velmora.mibbo_android_googlemarket 10 0");
    EXPECT_EQ(describe(SDKConfigFactory::CreateiOSConfig()), "iOS com.velmora.mibbo 0 3");
    EXPECT_EQ(describe(SDKConfigFactory::CreateEditorConfig()), "Editor com.velmora.mibbo 0 0");
}

}  // namespace
}  // namespace mibbo::services
