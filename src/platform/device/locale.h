#pragma once

#include <string>
#include <string_view>

/// The device's language and country, which the app's own language settings start from.
namespace mibbo::platform::Locale {

/// Takes `ko_KR`, `pt-BR`, `ja` or `es_MX.UTF-8`; an empty name asks the environment. Until then, and for
/// `C` and the like, the device is American.
void Set(std::string_view name);

/// Lower case: "ko".
const std::string& Language();
/// Upper case: "KR". Empty when the name gave none.
const std::string& Country();
/// In English: "Korean". "Unknown" for a language that the app has no words in.
std::string_view LanguageName();

}  // namespace mibbo::platform::Locale
