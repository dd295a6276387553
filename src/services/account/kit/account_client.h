#pragma once

// The calls to the account service. They keep AccountSession up to date. Only the service's own refusal of
// the refresh token signs the parent out: silence or a garbled reply changes nothing.

#include <string>

#include "engine/core/routine.h"

namespace mibbo::services {

struct AccountError final {
    explicit operator bool() const { return code != 0; }

    /// An ErrorCode, or 0 after a success.
    int code = 0;
    /// The service's word for a refusal, such as "email_taken".
    std::string reason = {};
};

namespace AccountClient {

void SetUp(bool testMode, int timeoutSeconds);

Task<AccountError> SignUp(std::string email, std::string password);
Task<AccountError> LogIn(std::string email, std::string password);
Task<AccountError> RefreshTokens(bool force);
Task<AccountError> FetchProfile();
/// Takes effect at once, whether or not the service can be told.
void LogOut();

}  // namespace AccountClient

}  // namespace mibbo::services
