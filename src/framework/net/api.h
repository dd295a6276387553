#pragma once

#include <string>
#include <vector>

#include "engine/net/http_message.h"
#include "framework/singletons/kx_singleton.h"

namespace mibbo::framework {

/// The game framework's client for its own backend.
class API final : public Kx::Singleton<API> {
public:
    static constexpr std::string_view sku = "pelmira_draw";

    /// An empty `errorMsg` stands for the usual one.
    static bool CheckNetwork(std::string errorMsg = {}, bool showToast = true);

    void RefreshAgreedPrivacyStatus();
    /// False until it has been refreshed.
    bool IsAgreedPrivacy() const { return isAgreedPrivacy; }

    static Json CreateJsonData() { return Json::Object{}; }
    static HttpRequest CreateReq(const std::string& path, std::string method,
                                 const std::optional<Json>& jsonData = {});
    static void SetReqHandle(HttpRequest& request, const std::optional<Json>& jsonData);
    static void SetAuthHeader(HttpRequest& request);
    /// True for a failure, which it logs. A reply that mentions "errCode" anywhere is one.
    static bool HandleErr(const HttpResponse& reply);

    /// Each item is the JSON text of one record.
    Routine SendAnalyseRoutine(std::vector<std::string> dataList);
    /// Does nothing without a network.
    void VisitorLogin();
    static Routine VisitorLoginRoutine();

    bool isInit = false;
    /// Whether the last batch has arrived.
    bool sendAnalyseResult = false;

private:
    void OnStart() override { isInit = true; }

    bool isAgreedPrivacy = false;
};

}  // namespace mibbo::framework
