/*
 * Keeps accounts and sessions in the database. Signing up and logging in both end in OpenSession,
 * which hands out a pair of random tokens and stores their digests. Later calls find the session
 * by hashing the token they are given.
 */
#include "backend/store/accounts.h"

#include "engine/crypto/cipher.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/secure_random.h"

namespace mibbo::backend {
namespace {

std::string NewToken() {
    return ToBase64Url(SecureRandomBytes(32));
}

// Must stay the same for stored tokens to be found. A plain digest without salt can be looked up
// directly in a WHERE clause.
std::string Fingerprint(std::string_view token) {
    return ToHex(Sha256(token));
}

/// From a row that starts with id, email and created.
Account AccountIn(const Database::Row& row) {
    return {std::stoll(row[0]), row[1], std::stoll(row[2])};
}

}  // namespace

std::optional<Session> Accounts::SignUp(std::string_view email, std::string_view password,
                                        int64_t now) const {
    // The hex text itself, not the 16 bytes, is what goes into the hash, and LogIn passes the
    // stored text in the same form.
    const std::string salt = ToHex(SecureRandomBytes(16));
    const auto rows = database.Query(
        "INSERT OR IGNORE INTO accounts (email, salt, password_hash, created) VALUES (?, ?, ?, ?) "
        "RETURNING id, email, created",
        {email, salt, ToHex(HashPassword(password, salt)), now});
    // An ignored insert returns no row, which is how a taken address shows without a separate
    // query that another sign-up could slip past.
    if (rows.empty()) return std::nullopt;
    return OpenSession(AccountIn(rows[0]), now);
}

std::optional<Session> Accounts::LogIn(std::string_view email, std::string_view password, int64_t now) const {
    const auto rows = database.Query(
        "SELECT id, email, created, salt, password_hash FROM accounts WHERE email = ?", {email});
    // The test for no rows comes first, since rows[0] exists only for a known address. Columns 3
    // and 4 are the salt and the hash.
    if (rows.empty() || !SecretsEqual(ToHex(HashPassword(password, rows[0][3])), rows[0][4]))
        return std::nullopt;
    return OpenSession(AccountIn(rows[0]), now);
}

std::optional<Session> Accounts::Refresh(std::string_view refreshToken, int64_t now) const {
    const std::string accessToken = NewToken();
    // An unknown or expired refresh token matches no row here, so nothing is changed and the query
    // below finds nothing either.
    database.Query(
        "UPDATE sessions SET access_hash = ?, access_expires = ?, refresh_expires = ? "
        "WHERE refresh_hash = ? AND refresh_expires > ?",
        {Fingerprint(accessToken), now + kAccessSeconds, now + kRefreshSeconds, Fingerprint(refreshToken),
         now});
    // By the refresh token, since a second refresh may already have replaced the access token.
    const auto rows = database.Query(
        "SELECT id, email, created FROM accounts JOIN sessions ON account = id "
        "WHERE refresh_hash = ? AND refresh_expires > ?",
        {Fingerprint(refreshToken), now});
    if (rows.empty()) return std::nullopt;
    return Session{AccountIn(rows[0]), accessToken, std::string(refreshToken)};
}

void Accounts::LogOut(std::string_view refreshToken) const {
    database.Query("DELETE FROM sessions WHERE refresh_hash = ?", {Fingerprint(refreshToken)});
}

// Expiry is strict: a token issued at 1000 expires at 4600, is accepted at 4599 and refused at
// 4600.
std::optional<Account> Accounts::OwnerOf(std::string_view accessToken, int64_t now) const {
    const auto rows = database.Query(
        "SELECT id, email, created FROM accounts JOIN sessions ON account = id "
        "WHERE access_hash = ? AND access_expires > ?",
        {Fingerprint(accessToken), now});
    if (rows.empty()) return std::nullopt;
    return AccountIn(rows[0]);
}

Session Accounts::OpenSession(Account account, int64_t now) const {
    Session session{std::move(account), NewToken(), NewToken()};
    // Expired sessions of all accounts are cleared here, whenever a new one is opened.
    database.Query("DELETE FROM sessions WHERE refresh_expires <= ?", {now});
    // The values go in by position, so their order must match the table's columns. Only digests
    // are stored, and the returned session holds the sole plain copy of the tokens.
    database.Query("INSERT INTO sessions VALUES (?, ?, ?, ?, ?)",
                   {Fingerprint(session.refreshToken), now + kRefreshSeconds,
                    Fingerprint(session.accessToken), now + kAccessSeconds, session.account.id});
    return session;
}

}  // namespace mibbo::backend
