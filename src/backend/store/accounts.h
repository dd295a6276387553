#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/store/database.h"

namespace mibbo::backend {

struct Account final {
    int64_t id = 0;
    std::string email;
    int64_t createdUnixSeconds = 0;
};

struct Session final {
    Account account;
    std::string accessToken;
    std::string refreshToken;
};

/// Parents' accounts and their sessions. The database holds passwords only under scrypt and tokens only as
/// digests. `now` is in Unix seconds.
class Accounts final {
public:
    static constexpr int64_t kAccessSeconds = 60 * 60;
    static constexpr int64_t kRefreshSeconds = 90 * 24 * 60 * 60;

    explicit Accounts(Database& database) : database(database) {}

    /// Nothing when the address is taken, whatever its case.
    std::optional<Session> SignUp(std::string_view email, std::string_view password, int64_t now) const;
    std::optional<Session> LogIn(std::string_view email, std::string_view password, int64_t now) const;
    /// Gives a new access token and renews the refresh token's life. The refresh token itself stays, so that
    /// a reply lost on the way logs nobody out.
    std::optional<Session> Refresh(std::string_view refreshToken, int64_t now) const;
    void LogOut(std::string_view refreshToken) const;
    std::optional<Account> OwnerOf(std::string_view accessToken, int64_t now) const;

private:
    Session OpenSession(Account account, int64_t now) const;

    Database& database;
};

}  // namespace mibbo::backend
