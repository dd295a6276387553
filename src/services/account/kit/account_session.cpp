/*
 * Holds the run's one session in memory and mirrors it in a JSON file. Keep and Forget change the
 * memory first and the file second, so a storage failure is logged while callers already see the
 * new state. Read checks service replies and the stored file alike, so both must use the same
 * field names.
 */
#include "services/account/kit/account_session.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/storage.h"

namespace mibbo::services {
namespace {

// Empty means not loaded yet, which differs from a loaded session with nobody signed in. Without
// that difference each call of Current would read the file again.
RunState<std::optional<AccountSession>> current;

std::filesystem::path SessionFile() {
    return Storage::DataFolder() / "account_session.json";
}

double NowUnixSeconds() {
    return DateTime::UtcNow().ToUnixSeconds();
}

AccountSession Load() {
    const std::optional<std::string> text = ReadWholeFile(SessionFile());
    // No file is the ordinary signed-out state, so nothing is set aside.
    if (!text) return {};
    // Not ReadJsonFile: its complaint would quote a token.
    const std::optional<AccountSession> session =
        AccountSession::Read(Json::TryParse(*text).value_or(Json()));
    if (!session) SetDamagedFileAside(SessionFile(), "it holds no session");
    return session.value_or(AccountSession{});
}

}  // namespace

const AccountSession& AccountSession::Current() {
    if (!*current) *current = Load();
    return **current;
}

void AccountSession::Keep(AccountSession session) {
    // Built before the session is moved from below, as its strings cannot be relied on after that.
    Json stored = session.Profile();
    stored.Set("access_token", session.accessToken);
    stored.Set("refresh_token", session.refreshToken);
    *current = std::move(session);
    try {
        WriteWholeFile(SessionFile(), stored.Dump(), FileAccess::OwnerOnly);
    } catch (const StorageError& error) {
        Log::Error("[Account] {}", error.what());
    }
}

void AccountSession::Forget() {
    *current = AccountSession{};
    std::error_code error;
    // With an error code given, remove does not throw on a failed deletion, and a file that was
    // never there is no error.
    std::filesystem::remove(SessionFile(), error);
    if (error) Log::Error("[Account] Cannot remove the session: {}", error.message());
}

std::optional<AccountSession> AccountSession::Read(const Json& data) {
    // The values follow the order in which the struct declares its members, so a member moved or
    // inserted there has to be matched here.
    AccountSession session{data["user_id"].Int64Or(0),       data["email"].StringOr(),
                           data["created"].Int64Or(0),       data["access_token"].StringOr(),
                           data["refresh_token"].StringOr(), 0};
    if (session.email.empty() || session.accessToken.empty() || !session.IsSignedIn()) return std::nullopt;
    // An expires_in of 3600 sets the limit an hour from now. The stored file has no such field, so
    // the limit stays 0.
    if (data.Has("expires_in"))
        session.freshUntilUnixSeconds = NowUnixSeconds() + data["expires_in"].IntOr(0);
    return session;
}

bool AccountSession::HasFreshToken() const {
    constexpr double kTimeToUseItSeconds = 60;
    // The margin leaves time to use the token: one that lives 3600 seconds counts as fresh for a
    // little under 3540.
    return NowUnixSeconds() + kTimeToUseItSeconds < freshUntilUnixSeconds;
}

Json AccountSession::Profile() const {
    return Json::Object{{"user_id", userId}, {"email", email}, {"created", createdUnixSeconds}};
}

}  // namespace mibbo::services
