/*
 * Turns event records into one form post and settles their batch when the reply comes. The
 * overloads of SendEventLog lead to the one that takes a list: it fills the user data if needed,
 * begins a batch in UnsentLogs and posts it. The reply handler, not the waiting routine, calls
 * UnsentLogs::End.
 */
#include "services/event_log/velmora_log_sender.h"

#include <algorithm>
#include <cctype>

#include "engine/core/application.h"
#include "engine/core/run_state.h"
#include "engine/net/http.h"
#include "framework/text/string_utils.h"
#include "platform/configuration.h"
#include "platform/device/device.h"
#include "services/core/app_settings.h"
#include "services/event_log/time_checker.h"
#include "services/event_log/unsent_logs.h"
#include "services/native/velmora_native_manager.h"

namespace mibbo::services::VelmoraLogSender {
namespace {

RunState<Json> userData;

std::string BodyOf(const EventLogList& records) {
    Json::Array log;
    for (const OrvEventLog& record : records) {
        Json::Object item{{"event", record.name}, {"time", record.time}};
        // The data goes beside the name and time, not in an object of its own: "tts" with stime 42
        // gives event, time and stime on one level.
        item.insert(item.end(), record.data.begin(), record.data.end());
        log.emplace_back(std::move(item));
    }
    // A copy, so that the shared user data does not take on the log of one batch.
    Json envelope = *userData;
    envelope.Set("log", std::move(log));
    // Whatever the content type says, the service reads the JSON unescaped.
    return "data=" + envelope.Dump();
}

HttpCall Post(const UnsentLogs::Batch& batch) {
    const std::string body = BodyOf(batch.records);
    HttpCall call =
        Http::Post(platform::Configuration::Current().eventLog, body, "application/x-www-form-urlencoded");
    // The id and body are captured by value because the batch may be gone when the reply comes.
    call.Then([batchId = batch.id, body](const HttpResponse& reply) {
        // A reply such as 204 counts as a failure too, and its records are kept for another batch.
        const bool accepted = reply.Ok() && reply.status == 200;
        if (accepted) {
            Log::Info("[EventLog] Send EventLog Success! {}", body);
        } else {
            Log::Warning("[EventLog] Send EventLog Fail! {}", reply.Ok() ? reply.statusText : reply.error);
        }
        UnsentLogs::End(batchId, accepted);
    });
    return call;
}

}  // namespace

Routine SendEventLog(std::string eventName, Json::Object data) {
    co_await SendEventLog(OrvEventLog{std::move(eventName), std::move(data)});
    // Creating the checker sends the last run's time through this same function. That inner call
    // finds the instance already set, so the chain ends there.
    TimeChecker::Instance();
}

Routine SendEventLog(OrvEventLog eventLog) {
    return SendEventLog(EventLogList{std::move(eventLog)});
}

Routine SendEventLog(EventLogList eventLogList) {
    if (userData->IsNull()) SetUserData();
    // Checked before Begin, so muted records enter neither a batch nor the file, and stored ones
    // stay where they are.
    if (VelmoraSettingAppInfomation::Instance()->MuteEventLog) co_return;

    const HttpCall call = Post(UnsentLogs::Begin(std::move(eventLogList)));
    // A paused app may be ended without another word.
    if (Application::IsPaused()) UnsentLogs::StoreUnanswered();
    co_await call;
}

// Needs the settings table, since the ids come from it. The app id goes out as "cms_id" and the
// store id as "app_id". The time zone is the offset in seconds, so UTC+9 gives 32400.
void SetUserData() {
    const bool tablet = VelmoraSettingAppInfomation::GetdeviceType() == DeviceType::Tablet;

    *userData = Json::Object{
        {"cms_id", VelmoraSettingAppInfomation::GetAppId()},
        {"lang", VelmoraNativeManager::GetLanguageCodeFromNative()},
        {"country", framework::StringUtils::ToLower(VelmoraNativeManager::GetCountryCodeFromNative())},
        {"timezone", static_cast<int>(DateTime::Now().UtcOffset().TotalSeconds())},
        {"os", platform::Device::SystemName()},
        {"os_ver", VelmoraNativeManager::GetOsVersion()},
        {"id", platform::Device::Id()},
        {"device", platform::Device::Model()},
        {"app_ver", VelmoraSettingAppInfomation::GetAppVersion()},
        {"app_id", VelmoraSettingAppInfomation::GetstoreId()},
        {"variant", tablet ? "galtab" : "gals"},
    };
}

void SaveFailedLog(const EventLogList& eventLogList) {
    UnsentLogs::Add(eventLogList);
}

}  // namespace mibbo::services::VelmoraLogSender
