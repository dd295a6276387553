/*
 * Builds requests to the game's backend, sends them and sorts the replies into success and
 * failure. Requests start in CreateReq, which adds the common headers, and replies end in
 * HandleErr, which logs a failure and may show it as a toast. The two routines suspend while a
 * request is under way, so their results come later than the call.
 */
#include "framework/net/api.h"

#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/storage/stored_settings.h"
#include "framework/popups/msg_ctrl.h"
#include "framework/text/string_utils.h"
#include "platform/configuration.h"

namespace mibbo::framework {

namespace {

constexpr float kToastSeconds = 3;

struct ErrResp {
    static ErrResp Read(std::string_view text) {
        // Text that does not parse is replaced by a default Json, so a broken reply still yields
        // an ErrResp instead of an exception.
        const Json reply = Json::TryParse(text).value_or(Json());
        return {reply["errMsg"].StringOr(), reply["show"].BoolOr(false)};
    }

    std::string errMsg;
    bool show = false;
};

}  // namespace

// With `showToast` false this is a silent test, as VisitorLogin uses it.
bool API::CheckNetwork(std::string errorMsg, bool showToast) {
    if (Network::IsReachable()) return true;
    if (errorMsg.empty()) errorMsg = "网络开小差了哦，请检查网络设置!";
    if (showToast) MsgCtrl::SetToast(std::move(errorMsg), nullptr, kToastSeconds);
    return false;
}

void API::RefreshAgreedPrivacyStatus() {
    isAgreedPrivacy = StoredSettings::GetString("isAgreedPrivacy") == "true";
}

HttpRequest API::CreateReq(const std::string& path, std::string method, const std::optional<Json>& jsonData) {
    HttpRequest request{.url = platform::Configuration::Current().gameBackend + path,
                        .method = std::move(method)};
    SetReqHandle(request, jsonData);
    return request;
}

void API::SetReqHandle(HttpRequest& request, const std::optional<Json>& jsonData) {
    request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    SetAuthHeader(request);
    // Without `jsonData` the body stays as it was, which lets SendAnalyseRoutine fill in its own.
    if (jsonData) request.body = jsonData->Dump();
}

void API::SetAuthHeader(HttpRequest& request) {
    request.headers.emplace_back("sku", sku);
}

bool API::HandleErr(const HttpResponse& reply) {
    // A failed request is settled first, from its own error text; its body is not looked at, and
    // no toast appears.
    if (!reply.Ok()) {
        Log::Info("{}", reply.error);
        return true;
    }
    if (reply.body.find("errCode") == std::string::npos) return false;
    const ErrResp error = ErrResp::Read(reply.body);
    Log::Info("{}", error.errMsg);
    if (error.show) MsgCtrl::SetToast(error.errMsg, nullptr, kToastSeconds);
    return true;
}

Routine API::SendAnalyseRoutine(std::vector<std::string> dataList) {
    // Reset before the wait, so the result of an earlier batch can't be taken for this one.
    sendAnalyseResult = false;
    HttpRequest request = CreateReq("/track", "POST");
    // The brackets make one JSON array of the batch: the records {"a":1} and {"b":2} go out as
    // [{"a":1},{"b":2}].
    request.body = '[' + StringUtils::CombinStringSplitToken(',', dataList) + ']';
    const HttpResponse reply = co_await Http::Send(std::move(request));
    sendAnalyseResult = !HandleErr(reply);
}

void API::VisitorLogin() {
    if (CheckNetwork({}, false)) StartRoutine(VisitorLoginRoutine());
}

Routine API::VisitorLoginRoutine() {
    const HttpResponse reply = co_await Http::Send(CreateReq("/auth/visitor", "POST", CreateJsonData()));
    HandleErr(reply);
}

MIBBO_REGISTER(API);

}  // namespace mibbo::framework
