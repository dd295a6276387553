/*
 * Finds the device's language code in kCodes and turns its position into the enumeration value;
 * the first match wins, so "zh" gives Chinese.
 */
#include "framework/language/system_language.h"

#include <algorithm>

#include "platform/device/locale.h"

namespace mibbo::framework {

SystemLanguage DeviceLanguage() {
    const auto& codes = LanguageCode::kCodes;
    const auto found = std::ranges::find(codes, platform::Locale::Language());
    return found != codes.end() ? static_cast<SystemLanguage>(found - codes.begin())
                                : SystemLanguage::Unknown;
}

}  // namespace mibbo::framework
