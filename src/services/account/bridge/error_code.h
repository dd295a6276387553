#pragma once

#include <string>

namespace mibbo::services {

namespace ErrorCode {
inline constexpr int HTTP_BAD_REQUEST = 40001;
inline constexpr int HTTP_UNAUTHORIZED = 40002;
inline constexpr int HTTP_REQUEST_TIMEOUT = 40005;
inline constexpr int SERVER_ERROR = 40006;
inline constexpr int NOT_CONNECTED_TO_INTERNET = 40007;
inline constexpr int VID_AccessToken_Fresh_FAIL = 50002;
inline constexpr int UnkownError = 99999;
inline constexpr int EngineCommonError = 90000;
}  // namespace ErrorCode

namespace ErrorConverter {

/// The name of the constant, or one space for any other code.
std::string GetErrorMessage(int code);

}  // namespace ErrorConverter

}  // namespace mibbo::services
