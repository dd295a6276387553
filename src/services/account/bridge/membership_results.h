/*
 * Carries the outcome of an account request to the callback types at the end. An answer travels as
 * an envelope whose value is itself JSON text, so it has to be parsed twice, once for the envelope
 * and once for the result. The flags start out false and the status unknown, so a field that an
 * answer leaves out does not read as a success.
 */
#pragma once

// The records in which the account kit answers. Their fields are named as in its JSON.

#include <functional>
#include <string>

namespace mibbo::services {

// The numbers cross the bridge as plain integers, so renumbering breaks the reader: a confirmed
// sign-out is sent as status 7, a declined one as 2.
enum class RequestType : int {
    UNKNOWN = -1,
    USER_CANCLE = 2,
    CHECK_GEOIP = 3,
    CHECK_AUTHORIZED = 4,
    SIGN_UP = 5,
    SIGN_IN = 6,
    SIGN_OUT = 7,
    MY_INFO = 8,
};

namespace JsonConstant {
// The kit builds its answers with these keys, so both ends must change together.
inline constexpr const char* JSON_VALUE = "value";
inline constexpr const char* JSON_IDENTIFIER = "identifier";
inline constexpr const char* JSON_RESULT = "result";
inline constexpr const char* JSON_STATUS = "status";
}  // namespace JsonConstant

struct CallbackPayload final {
    std::string identifier;
    /// The JSON text of the result.
    std::string value;
};

struct AndroidVIDCallbackResult {
    bool IsSuccess() const { return isSuccess; }
    bool IsAuthCancelled() const { return isAuthCancelled; }
    const std::string& AccessToken() const { return accessToken; }
    const std::string& ResponseText() const { return responseText; }
    const std::string& Error() const { return error; }

    bool isSuccess = false;
    // The kit sends this flag alone for a dismissed screen and the error text alone for a failed
    // call, so both flags false means a failure.
    bool isAuthCancelled = false;
    std::string accessToken = {};
    std::string responseText = {};
    std::string error = {};
};

struct VIDCallbackResult final : AndroidVIDCallbackResult {
    bool Success() const { return success; }

    // Separate from the inherited isSuccess, and nothing here keeps the two in step. The kit sets
    // both in a successful answer.
    bool success = false;
};

struct BooleanResultData final {
    bool Result() const { return result; }
    const std::string& Identifier() const { return identifier; }

    bool result = false;
    std::string identifier = "identifier";
};

struct StatusResultData final {
    RequestType Status() const { return status; }
    const std::string& Identifier() const { return identifier; }

    RequestType status = RequestType::UNKNOWN;
    std::string identifier = "identifier";
};

using VIDAction = std::function<void(const VIDCallbackResult&)>;
using AndroidVIDAction = std::function<void(const AndroidVIDCallbackResult&)>;
using BooleanResultAction = std::function<void(const BooleanResultData&)>;
using StatusResultAction = std::function<void(const StatusResultData&)>;

}  // namespace mibbo::services
