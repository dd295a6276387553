/*
 * Files callbacks under fresh identifiers and later turns the kit's text answers into calls to
 * them. An answer is JSON in two layers: the outer message names the identifier, and its value is
 * a string that is parsed again for the result. The two VID kinds share one reader for that
 * result, while boolean and status answers first pass a filter that drops short messages without
 * an error. In each case the callback leaves its table before it is called.
 */
#include "services/account/bridge/callback_manager.h"

#include <map>
#include <optional>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/crypto/secure_random.h"

namespace mibbo::services::CallbackManager {
namespace {

using namespace JsonConstant;

template <class Action>
class PendingActions final {
public:
    // Returns a copy of the key under which the map stored the callback, so the caller may keep it
    // after the entry has gone.
    std::string Add(Action action) { return waiting.emplace(NewUuid(), std::move(action)).first->first; }

    // Extracting takes the entry out before the callback runs. A repeated answer therefore finds
    // nothing, and a callback may file new actions while it runs. The empty Action tests false,
    // which is how callers recognise an unknown identifier.
    Action Pop(const std::string& identifier) {
        auto entry = waiting.extract(identifier);
        return entry ? std::move(entry.mapped()) : Action{};
    }

private:
    std::map<std::string, Action> waiting;
};

// An identifier is looked up only in the table of its own kind. One filed for an AndroidVIDAction
// and answered through VIDCallback is not found, and its callback keeps waiting.
RunState<PendingActions<VIDAction>> actions;
RunState<PendingActions<AndroidVIDAction>> actionsForAndroidVID;
RunState<PendingActions<BooleanResultAction>> actionsBooleanResult;
RunState<PendingActions<StatusResultAction>> actionsStatusResult;

/// The parser's own complaint would quote the text, and with it a token.
Json ParseQuietly(std::string_view text) {
    std::optional<Json> parsed = Json::TryParse(text);
    if (!parsed) throw DataError("the account kit's answer is not JSON");
    return std::move(*parsed);
}

CallbackPayload ReadPayload(const Json& message) {
    const Json& value = message[JSON_VALUE];
    // A null value is allowed and read as "{}", so every field of the result then takes its
    // default. A value such as 5, or a nested object instead of a string, throws.
    if (!value.IsNull() && !value.IsString()) throw DataError("the value of an answer must be a string");
    return {message[JSON_IDENTIFIER].StringOr(), value.StringOr("{}")};
}

// Each absent field falls back to its default, so an incomplete answer reads as a failure. The
// inner "isSuccess" and the outer "success" are separate keys: {"isSuccess": true} alone gives
// true for the first and false for the second.
VIDCallbackResult ReadResult(const CallbackPayload& payload) {
    const Json value = ParseQuietly(payload.value);
    return {{.isSuccess = value["isSuccess"].BoolOr(false),
             .isAuthCancelled = value["isAuthCancelled"].BoolOr(false),
             .accessToken = value["accessToken"].StringOr(),
             .responseText = value["responseText"].StringOr(),
             .error = value["error"].StringOr()},
            value["success"].BoolOr(false)};
}

/// Nothing for a message too short to hold both an identifier and a value.
std::optional<CallbackPayload> ReadShortAnswer(const std::string& text) {
    // Keeps empty text away from the parser, which would make it a DataError. Here it is dropped
    // quietly.
    if (text.size() < 2) return std::nullopt;
    const Json message = ParseQuietly(text);
    // {"identifier": "a"} has one member and is dropped, so its callback stays filed. The VID
    // callbacks do not use this filter and would take the same message with "{}" as its value.
    if (message.Members().size() < 2) return std::nullopt;
    // Logs the member names only, never their values.
    for (const Json::Member& member : message.Members()) Log::Info("JSON_IDENTIFIER {}", member.first);
    return ReadPayload(message);
}

}  // namespace

// The overload follows the callback's type, and with it the table. The request must then name the
// answering method of the same kind.
std::string AddAction(VIDAction action) {
    return actions->Add(std::move(action));
}
std::string AddAction(AndroidVIDAction action) {
    return actionsForAndroidVID->Add(std::move(action));
}
std::string AddBooleanResultAction(BooleanResultAction action) {
    return actionsBooleanResult->Add(std::move(action));
}
std::string AddStatusResultAction(StatusResultAction action) {
    return actionsStatusResult->Add(std::move(action));
}

VIDAction PopActionFromPayload(const std::string& identifier) {
    return actions->Pop(identifier);
}

AndroidVIDAction PopActionFromPayloadForAndroidVID(const std::string& identifier) {
    return actionsForAndroidVID->Pop(identifier);
}

BooleanResultAction PopActionFromPayloadBooleanResult(const std::string& identifier) {
    return actionsBooleanResult->Pop(identifier);
}

StatusResultAction PopActionFromPayloadStatusResult(const std::string& identifier) {
    return actionsStatusResult->Pop(identifier);
}

void VIDCallback(const std::string& message) {
    Log::Info("VIDCallback");
    const CallbackPayload payload = ReadPayload(ParseQuietly(message));
    // The inner value is parsed only if a callback is waiting, so the value of an unknown
    // identifier is never looked at.
    if (const VIDAction action = PopActionFromPayload(payload.identifier)) action(ReadResult(payload));
}

void AndroidVIDCallback(const std::string& message) {
    Log::Info("AndroidVIDCallback");
    const CallbackPayload payload = ReadPayload(ParseQuietly(message));
    if (const AndroidVIDAction action = PopActionFromPayloadForAndroidVID(payload.identifier))
        action(ReadResult(payload));
}

void OnBooleanResultCallback(const std::string& message) {
    const std::optional<CallbackPayload> payload = ReadShortAnswer(message);
    if (!payload) return;
    // The value is parsed before the callback is taken out, so a malformed one throws and leaves
    // the callback in its table. A missing result counts as false.
    const BooleanResultData data{ParseQuietly(payload->value)[JSON_RESULT].BoolOr(false),
                                 payload->identifier};
    if (const BooleanResultAction action = PopActionFromPayloadBooleanResult(data.identifier)) action(data);
}

void OnStatusResultCallback(const std::string& message) {
    const std::optional<CallbackPayload> payload = ReadShortAnswer(message);
    if (!payload) return;
    Log::Info("statusResultData.Status UNKNOWN");
    // A missing status counts as 0, and the number is cast to RequestType as it stands.
    const StatusResultData data{static_cast<RequestType>(ParseQuietly(payload->value)[JSON_STATUS].IntOr(0)),
                                payload->identifier};
    if (const StatusResultAction action = PopActionFromPayloadStatusResult(data.identifier)) action(data);
}

}  // namespace mibbo::services::CallbackManager
