#include "framework/language/system_language.h"

#include <algorithm>
#include <array>

#include "platform/device/locale.h"

namespace mibbo::framework {
namespace {

constexpr std::array<std::string_view, static_cast<int>(SystemLanguage::Unknown) + 1> kCodes{
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "en", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "en", "en"};

}  // namespace

SystemLanguage DeviceLanguage() {
    const auto found = std::ranges::find(kCodes, platform::Locale::Language());
    return found != kCodes.end() ? static_cast<SystemLanguage>(found - kCodes.begin())
                                 : SystemLanguage::Unknown;
}

std::string_view LanguageCode::GetCode(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kCodes.size() ? kCodes[index] : "en";
}

}  // namespace mibbo::framework
