#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/json.h"

namespace mibbo::services {

/// Who is signed in on this device. It is kept in a file that only its owner can read.
struct AccountSession final {
    /// Read from the file on first use. A damaged file is set aside, and then nobody is signed in.
    static const AccountSession& Current();
    /// If the file cannot be written, the session lasts for this run only.
    static void Keep(AccountSession session);
    static void Forget();

    /// From the service's reply or the file. Nothing unless the user and both tokens are there.
    static std::optional<AccountSession> Read(const Json& data);

    bool IsSignedIn() const { return !refreshToken.empty(); }
    bool HasFreshToken() const;
    /// Without the tokens.
    Json Profile() const;

    std::int64_t userId = 0;
    std::string email;
    std::int64_t createdUnixSeconds = 0;
    std::string accessToken;
    std::string refreshToken;
    /// Not stored, so a token from an earlier run counts as stale.
    double freshUntilUnixSeconds = 0;
};

}  // namespace mibbo::services
