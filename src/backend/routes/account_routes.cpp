#include <algorithm>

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
    const auto startsCharacter = [](unsigned char c) { return (c & 0xc0) != 0x80; };
    return text.size() <= kMostPasswordBytes &&
           std::ranges::count_if(text, startsCharacter) >= kLeastPasswordCharacters;
}

/// Never throws: a parser's complaint would quote the body, and so put a password in the log.
std::string Field(const Request& request, std::string_view name) {
    return Json::TryParse(request.body).value_or(Json())[name].StringOr();
}

Json Describe(const Account& account) {
    return Json::Object{
        {"user_id", account.id}, {"email", account.email}, {"created", account.createdUnixSeconds}};
}

Reply SessionOr(const std::optional<Session>& session, int status, std::string_view reason) {
    if (!session) return Reply::Refusal(status, reason);
    Json reply = Describe(session->account);
    reply.Set("access_token", session->accessToken);
    reply.Set("refresh_token", session->refreshToken);
    reply.Set("expires_in", Accounts::kAccessSeconds);
    return Reply::OfJson(reply);
}

}  // namespace

void AddAccountRoutes(Router& router, ServiceState& state) {
    const Accounts accounts(state.database);
    const auto now = state.options.unixSeconds;

    router.Post("/account/signup", [=](const Request& request) {
        const std::string email = Field(request, "email");
        const std::string password = Field(request, "password");
        if (!IsEmail(email)) return Reply::Refusal(400, "invalid_email");
        if (!IsAcceptablePassword(password)) return Reply::Refusal(400, "invalid_password");
        return SessionOr(accounts.SignUp(email, password, now()), 409, "email_taken");
    });
    router.Post("/account/login", [=](const Request& request) {
        return SessionOr(accounts.LogIn(Field(request, "email"), Field(request, "password"), now()), 401,
                         "wrong_credentials");
    });
    router.Post("/account/refresh", [=](const Request& request) {
        return SessionOr(accounts.Refresh(Field(request, "refresh_token"), now()), 401, "invalid_token");
    });
    router.Post("/account/logout", [=](const Request& request) {
        accounts.LogOut(Field(request, "refresh_token"));
        return Reply::OfJson(Json::Object{{"ok", true}});
    });
    router.Get("/account/profile", [=](const Request& request) {
        constexpr std::string_view kScheme = "Bearer ";
        const auto account = request.authorization.starts_with(kScheme)
                                 ? accounts.OwnerOf(request.authorization.substr(kScheme.size()), now())
                                 : std::nullopt;
        return account ? Reply::OfJson(Describe(*account)) : Reply::Refusal(401, "invalid_token");
    });
}

}  // namespace mibbo::backend
