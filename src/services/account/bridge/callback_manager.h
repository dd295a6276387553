#pragma once

// Pairs the account kit's answers with the callbacks that wait for them. Each kind of answer has a table of
// its own. An identifier is answered at most once, an unknown one is dropped, and nothing times out.

#include <string>

#include "services/account/bridge/membership_results.h"

namespace mibbo::services::CallbackManager {

// Each gives the identifier to send with the request.
std::string AddAction(VIDAction action);
std::string AddAction(AndroidVIDAction action);
std::string AddBooleanResultAction(BooleanResultAction action);
std::string AddStatusResultAction(StatusResultAction action);

// Each gives an empty callback for an identifier that is not waiting.
VIDAction PopActionFromPayload(const std::string& identifier);
AndroidVIDAction PopActionFromPayloadForAndroidVID(const std::string& identifier);
BooleanResultAction PopActionFromPayloadBooleanResult(const std::string& identifier);
StatusResultAction PopActionFromPayloadStatusResult(const std::string& identifier);

// A message is {"identifier": ID, "value": JSON_TEXT}. Each throws DataError for a malformed one.
void VIDCallback(const std::string& message);
void AndroidVIDCallback(const std::string& message);
void OnBooleanResultCallback(const std::string& message);
void OnStatusResultCallback(const std::string& message);

}  // namespace mibbo::services::CallbackManager
