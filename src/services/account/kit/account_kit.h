#pragma once

// The account kit: the screens and the traffic behind the account bridge. It answers every request exactly
// once, in a later frame, with a message to the components of the object "VelmoraID". One screen shows at a
// time. Neither passwords nor tokens reach the log.

#include <string>
#include <string_view>

namespace mibbo::services::AccountKit {

inline constexpr std::string_view kVersion = "Mibbo account kit 1.0";
inline constexpr const char* kReceiverName = "VelmoraID";

struct Request final {
    /// The receiver's call that takes the answer.
    std::string entryPoint;
    std::string identifier;
};

void SetUp(bool testMode, int timeoutSeconds);

void LogIn(Request request);
void SignUp(Request request);
void ShowProfile(Request request);
void FetchUserInfo(Request request);
void RefreshTokens(Request request, bool force);
void LogOut(Request request);
void ConfirmLogOut(Request request);

void ShowGate(Request request);
void ShowMoreApps();

}  // namespace mibbo::services::AccountKit
