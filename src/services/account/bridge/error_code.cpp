/*
 * Maps account error codes to the names of their constants through a plain switch, logging each
 * code first.
 */
#include "services/account/bridge/error_code.h"

#include "engine/core/log.h"

namespace mibbo::services {

std::string ErrorConverter::GetErrorMessage(int code) {
    Log::Info("GetErrorMessage : {}", code);
    // The names are typed out by hand, so a constant added to ErrorCode needs its own case here.
    // Until then it gets the default, as 40003 does.
    switch (code) {
        case ErrorCode::HTTP_BAD_REQUEST: return "HTTP_BAD_REQUEST";
        case ErrorCode::HTTP_UNAUTHORIZED: return "HTTP_UNAUTHORIZED";
        case ErrorCode::HTTP_REQUEST_TIMEOUT: return "HTTP_REQUEST_TIMEOUT";
        case ErrorCode::SERVER_ERROR: return "SERVER_ERROR";
        case ErrorCode::NOT_CONNECTED_TO_INTERNET: return "NOT_CONNECTED_TO_INTERNET";
        case ErrorCode::VID_AccessToken_Fresh_FAIL: return "VID_AccessToken_Fresh_FAIL";
        case ErrorCode::UnkownError: return "UnkownError";
        case ErrorCode::EngineCommonError: return "EngineCommonError";
        default: return " ";
    }
}

}  // namespace mibbo::services
