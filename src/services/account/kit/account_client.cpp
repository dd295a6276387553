/*
 * Sends the account calls over HTTP and folds each reply into an AccountError, where code 0 means
 * success. Sign-up, login and refresh all end in KeepSessionOf, which stores the session that the
 * reply carries. The profile call first makes sure of a fresh access token and then sends it in a
 * header. The session is shared and may change while a reply is awaited, so the refresh and
 * profile calls look at it again after waiting.
 */
#include "services/account/kit/account_client.h"

#include "engine/core/run_state.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "platform/configuration.h"
#include "services/account/bridge/error_code.h"
#include "services/account/kit/account_session.h"

namespace mibbo::services::AccountClient {
namespace {

struct Options {
    bool testMode = false;
    int timeoutSeconds = 10;
};

RunState<Options> options;

HttpRequest RequestFor(const std::string& path) {
    const platform::Configuration& hosts = platform::Configuration::Current();
    // The options are read for each request, so SetUp affects the next call and not one already
    // sent. The size limit works out at 65,536 bytes.
    return {.url = (options->testMode ? hosts.accountTest : hosts.account) + path,
            .maxBytes = 64 << 10,
            .timeoutSeconds = options->timeoutSeconds};
}

HttpCall Post(const std::string& path, const Json& body) {
    HttpRequest request = RequestFor(path);
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}};
    request.body = body.Dump();
    return Http::Send(std::move(request));
}

HttpCall PostRefreshToken(const std::string& path) {
    return Post(path, Json::Object{{"refresh_token", AccountSession::Current().refreshToken}});
}

// An unreadable body becomes an empty Json, so the lookups in it fall back to their defaults
// instead of failing.
Json BodyOf(const HttpResponse& reply) {
    return Json::TryParse(reply.body).value_or(Json());
}

AccountError ErrorOf(const HttpResponse& reply) {
    if (reply.status == 0)
        return {Network::IsReachable() ? ErrorCode::HTTP_REQUEST_TIMEOUT
                                       : ErrorCode::NOT_CONNECTED_TO_INTERNET};
    // The order matters, as 401 is also a 4xx status. 409 / 100 is 4 and gives HTTP_BAD_REQUEST,
    // while 503 gives SERVER_ERROR, and so does a 200 whose body could not be used.
    const int code = reply.status == 401       ? ErrorCode::HTTP_UNAUTHORIZED
                     : reply.status / 100 == 4 ? ErrorCode::HTTP_BAD_REQUEST
                                               : ErrorCode::SERVER_ERROR;
    return {code, BodyOf(reply)["errMsg"].StringOr()};
}

AccountError KeepSessionOf(const HttpResponse& reply) {
    std::optional<AccountSession> session = AccountSession::Read(BodyOf(reply));
    // Both conditions must hold. A 200 that lacks a token is reported as an error and leaves the
    // stored session as it was.
    if (reply.status != 200 || !session) return ErrorOf(reply);
    AccountSession::Keep(std::move(*session));
    return {};
}

// The strings are taken by value so that the coroutine owns them and does not depend on the
// caller's.
Task<AccountError> OpenSession(std::string path, std::string email, std::string password) {
    const HttpCall call = Post(path, Json::Object{{"email", email}, {"password", password}});
    co_return KeepSessionOf(co_await call);
}

}  // namespace

void SetUp(bool testMode, int timeoutSeconds) {
    *options = {testMode, timeoutSeconds};
}

Task<AccountError> SignUp(std::string email, std::string password) {
    return OpenSession("/signup", std::move(email), std::move(password));
}

Task<AccountError> LogIn(std::string email, std::string password) {
    return OpenSession("/login", std::move(email), std::move(password));
}

Task<AccountError> RefreshTokens(bool force) {
    // A copy and not a reference: Keep and Forget assign over the shared session, and the
    // comparison after the wait would then compare it with itself.
    const AccountSession asked = AccountSession::Current();
    if (!asked.IsSignedIn()) co_return {ErrorCode::VID_AccessToken_Fresh_FAIL};
    if (!force && asked.HasFreshToken()) co_return {};

    const HttpCall call = PostRefreshToken("/refresh");
    const HttpResponse reply = co_await call;
    // The parent may have signed out meanwhile, and this reply must not undo that.
    if (AccountSession::Current().refreshToken != asked.refreshToken)
        co_return {ErrorCode::VID_AccessToken_Fresh_FAIL};
    const AccountError error = KeepSessionOf(reply);
    // A timeout or an unreadable body has an empty reason, so neither can match here.
    if (error.reason == "invalid_token") AccountSession::Forget();
    co_return error;
}

Task<AccountError> FetchProfile() {
    // The error converts to true on failure, so this leaves on an error and goes on after a
    // success.
    if (const AccountError error = co_await RefreshTokens(false)) co_return error;
    HttpRequest request = RequestFor("/profile");
    request.headers.emplace_back("Authorization", "Bearer " + AccountSession::Current().accessToken);
    const HttpCall call = Http::Send(std::move(request));
    const HttpResponse reply = co_await call;

    const Json profile = BodyOf(reply);
    AccountSession session = AccountSession::Current();
    // The default of -1 keeps a reply without a user_id from matching the id 0 of a session that
    // was forgotten during the wait.
    if (reply.status != 200 || profile["user_id"].Int64Or(-1) != session.userId) co_return ErrorOf(reply);
    session.email = profile["email"].StringOr(session.email);
    AccountSession::Keep(std::move(session));
    co_return {};
}

void LogOut() {
    if (!AccountSession::Current().IsSignedIn()) return;
    // Must come before Forget, because the request body takes the refresh token from the current
    // session. The reply is not awaited.
    PostRefreshToken("/logout");
    AccountSession::Forget();
}

}  // namespace mibbo::services::AccountClient
