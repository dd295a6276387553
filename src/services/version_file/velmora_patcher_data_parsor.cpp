/*
 * Turns the version text into the run's VelmoraPatchDataContainer. The routine parses the text,
 * checks that it is an object and lets Fill take over the known fields one by one; a DataError
 * from these steps is caught and logged in the routine. An empty text leaves the container as it
 * was.
 */
#include "services/version_file/velmora_patcher_data_parsor.h"

#include "engine/core/log.h"
#include "services/version_file/velmora_patch_data_container.h"

namespace mibbo::services {
namespace {

const Json& AsObject(const Json& value) {
    if (!value.IsObject()) value.Refuse("expected an object");
    return value;
}

// Takes 12 as well as "12": a string is parsed as JSON of its own, and its number is used.
int AsVersion(const Json& value) {
    return value.IsString() ? Json::Parse(value.AsString()).AsInt() : value.AsInt();
}

// The order matters on an error: a wrong "event" leaves "app_info" and "listdata" already
// replaced, but "notice" and "version" at their old values. A missing field only warns.
void Fill(VelmoraPatchDataContainer& container, const Json& file) {
    const auto field = [&](std::string_view key) {
        const Json* value = file.Find(key);
        if (!value) Log::Warning("[VelmoraPatcherDataParsor] Missing field: {}", key);
        return value;
    };
    if (const Json* value = field("app_info")) container.joAppInfo = AsObject(*value);
    if (const Json* value = field("listdata")) container.joCdnListData = AsObject(*value);
    if (const Json* value = field("event")) container.joEventListData = value->Items();
    if (const Json* value = field("notice")) container.strAppNotice = value->AsString();
    if (const Json* value = field("version")) container.nAppVersion = AsVersion(*value);
}

}  // namespace

Routine VelmoraPatcherDataParsor::ParsingPathcerDataFromText(std::string text) {
    if (text.empty()) {
        Log::Info("[Exception] version text is unavailable");
        co_return;
    }
    try {
        Fill(VelmoraPatchDataContainer::Current(), AsObject(Json::Parse(text)));
    } catch (const DataError& error) {
        Log::Error("[VelmoraPatcherDataParsor] Failed to parse version JSON: {}", error.what());
        co_return;
    }
    co_await NextFrame{};
}

}  // namespace mibbo::services
