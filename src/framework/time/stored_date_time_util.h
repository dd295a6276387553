#pragma once

#include <string_view>

#include "engine/core/date_time.h"

/// A moment in a stored setting, as text that reads the same in every language.
namespace mibbo::framework::StoredDateTimeUtil {

inline constexpr std::string_view RoundTripFormat = "o";

/// False, with `value` set to the default, when nothing readable is stored. Also reads the forms that people
/// write, which earlier versions stored. Damage is logged unless `logTag` is empty.
bool TryRead(std::string_view prefsKey, DateTime& value, DateTime defaultValue = {},
             std::string_view logTag = {}, bool deleteKeyOnFailure = false,
             bool migrateLegacyToRoundTrip = false);

/// Saves the settings at once.
void WriteRoundTrip(std::string_view prefsKey, DateTime value);

}  // namespace mibbo::framework::StoredDateTimeUtil
