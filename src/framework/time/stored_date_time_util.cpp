/*
 * Reads and writes one moment per settings key. TryRead tries the round-trip form, then the
 * device's language, then the parser's default; it can rewrite an older text through
 * WriteRoundTrip or delete an unreadable one.
 */
#include "framework/time/stored_date_time_util.h"

#include "engine/core/log.h"
#include "engine/storage/stored_settings.h"
#include "platform/device/locale.h"

namespace mibbo::framework::StoredDateTimeUtil {

bool TryRead(std::string_view prefsKey, DateTime& value, DateTime defaultValue, std::string_view logTag,
             bool deleteKeyOnFailure, bool migrateLegacyToRoundTrip) {
    // Set first, so that both failing returns leave the default in place.
    value = defaultValue;
    const std::string text = StoredSettings::GetString(prefsKey);
    if (text.empty()) return false;

    if (const auto roundTrip = DateTime::ParseExact(text, RoundTripFormat)) {
        value = *roundTrip;
        return true;
    }

    // The device's language goes first because the order of day and month can depend on it.
    std::optional<DateTime> legacy = DateTime::Parse(text, platform::Locale::Language());
    if (!legacy) legacy = DateTime::Parse(text);
    if (legacy) {
        value = legacy->ToLocal();
        // After this, the next read succeeds at the round-trip form and no longer depends on the
        // language.
        if (migrateLegacyToRoundTrip) WriteRoundTrip(prefsKey, value);
        return true;
    }

    if (!logTag.empty())
        Log::Error("[{}] 저장된 시간 문자열 파싱 실패: '{}'. 기본값으로 설정합니다.", logTag, text);
    if (deleteKeyOnFailure) {
        StoredSettings::DeleteKey(prefsKey);
        StoredSettings::Save();
    }
    return false;
}

void WriteRoundTrip(std::string_view prefsKey, DateTime value) {
    StoredSettings::SetString(prefsKey, value.Format(RoundTripFormat));
    StoredSettings::Save();
}

}  // namespace mibbo::framework::StoredDateTimeUtil
