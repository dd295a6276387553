/*
 * Answers the account requests: sign up, log in, refresh, log out and profile. Handlers read
 * fields from the JSON body, or the token from the authorization header, and leave the work to
 * Accounts. Signing up and logging in go through Attempt, which asks the shared AttemptLimits
 * first and records a success afterwards. An opened session is answered with the account's
 * description and its two tokens, a refusal with a status and a short reason.
 */
#include <algorithm>
#include <functional>

#include "backend/routes/routes.h"
#include "backend/store/accounts.h"
#include "engine/core/json.h"

namespace mibbo::backend {
namespace {

constexpr size_t kMostEmailBytes = 254;
constexpr ptrdiff_t kLeastPasswordCharacters = 8;
constexpr size_t kMostPasswordBytes = 256;

bool IsEmail(std::string_view text) {
    const size_t at = text.find('@');
    const size_t dot = text.rfind('.');
    return text.size() <= kMostEmailBytes && std::ranges::count(text, '@') == 1 && at > 0 && dot > at + 1 &&
           dot < text.size() - 1 &&
           std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool IsAcceptablePassword(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. Eight letters "é"
    // take 16 bytes and count as 8, so the least length is in characters while the greatest is in
    // bytes.
    const auto startsCharacter = [](unsigned char c) { return (c & 0xc0) != 0x80; };
    return text.size() <= kMostPasswordBytes &&
           std::ranges::count_if(text, startsCharacter) >= kLeastPasswordCharacters;
}

/// Never throws: a parser's complaint would quote the body, and so put a password in the log.
std::string Field(const Request& request, std::string_view name) {
    // A body that does not parse is read as an empty value, so the field looks missing rather than
    // stopping the request.
    return Json::TryParse(request.body).value_or(Json())[name].StringOr();
}

Json Describe(const Account& account) {
    return Json::Object{
        {"user_id", account.id}, {"email", account.email}, {"created", account.createdUnixSeconds}};
}

/// With the seconds to wait before the next attempt, if there are any.
Reply Refusal(int status, std::string_view reason, int64_t waitSeconds) {
    Reply reply = Reply::Refusal(status, reason);
    if (waitSeconds > 0) reply.headers.emplace_back("Retry-After", std::to_string(waitSeconds));
    return reply;
}

Reply Opened(const Session& session) {
    Json reply = Describe(session.account);
    reply.Set("access_token", session.accessToken);
    reply.Set("refresh_token", session.refreshToken);
    reply.Set("expires_in", Accounts::kAccessSeconds);
    return Reply::OfJson(reply);
}

/// Opens a session for `email` under the limits: refused while a wait lasts, and counted when it fails.
Reply Attempt(AttemptLimits& attempts, const Request& request, const std::string& email, int64_t now,
              const std::function<std::optional<Session>()>& open, int status, std::string_view reason) {
    // A wait other than 0 ends the attempt here, before the password is looked at.
    if (const int64_t wait = attempts.Begin(email, request.caller, now))
        return Refusal(429, "too_many_attempts", wait);
    const std::optional<Session> session = open();
    // The wait is asked for again after the failure, so that the refusal carries whatever delay
    // now applies.
    if (!session) return Refusal(status, reason, attempts.SecondsToWait(email, request.caller, now));
    attempts.Succeeded(email, request.caller);
    return Opened(*session);
}

}  // namespace

void AddAccountRoutes(Router& router, ServiceState& state) {
    // The handlers run long after this function has returned, so they copy the accounts and the
    // clock. The limits are taken by reference, since signing up and logging in must count against
    // the same record; the state therefore has to outlive the router.
    const Accounts accounts(state.database);
    const auto now = state.options.unixSeconds;

    AttemptLimits& attempts = state.attempts;

    // A taken address counts as a failure, since the answer tells whoever asks that it has an account.
    router.Post("/account/signup", [=, &attempts](const Request& request) {
        const std::string email = Field(request, "email");
        const std::string password = Field(request, "password");
        // Malformed input is refused before Attempt, and so does not count towards the limits.
        if (!IsEmail(email)) return Reply::Refusal(400, "invalid_email");
        if (!IsAcceptablePassword(password)) return Reply::Refusal(400, "invalid_password");
        const auto signUp = [&] { return accounts.SignUp(email, password, now()); };
        return Attempt(attempts, request, email, now(), signUp, 409, "email_taken");
    });
    router.Post("/account/login", [=, &attempts](const Request& request) {
        const std::string email = Field(request, "email");
        const auto logIn = [&] { return accounts.LogIn(email, Field(request, "password"), now()); };
        // No session gives one and the same answer, whether the address or the password was wrong.
        return Attempt(attempts, request, email, now(), logIn, 401, "wrong_credentials");
    });
    router.Post("/account/refresh", [=](const Request& request) {
        const std::optional<Session> session = accounts.Refresh(Field(request, "refresh_token"), now());
        return session ? Opened(*session) : Reply::Refusal(401, "invalid_token");
    });
    router.Post("/account/logout", [=](const Request& request) {
        // The result is not reported: the answer is the same for a token that was not known.
        accounts.LogOut(Field(request, "refresh_token"));
        return Reply::OfJson(Json::Object{{"ok", true}});
    });
    router.Get("/account/profile", [=](const Request& request) {
        constexpr std::string_view kScheme = "Bearer ";
        // The scheme is matched exactly, with its space: "Bearer abc" gives the token "abc".
        // Another form of header is answered like a bad token.
        const auto account = request.authorization.starts_with(kScheme)
                                 ? accounts.OwnerOf(request.authorization.substr(kScheme.size()), now())
                                 : std::nullopt;
        return account ? Reply::OfJson(Describe(*account)) : Reply::Refusal(401, "invalid_token");
    });
}

}  // namespace mibbo::backend
