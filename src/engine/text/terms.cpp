/*
 * Looks up the app's words and keeps track of the language they are shown in. Translate gets a
 * term's texts through FindTerm, which loads the table when first needed, and takes the one in the
 * wanted language or else in English. Current decides the language: the stored or newly set
 * choice, else the device's. All this sits in one State, which is reset at shutdown.
 */
#include "engine/text/terms.h"

#include "engine/assets/assets.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "engine/storage/stored_settings.h"

namespace mibbo {
namespace {

// Holds the English name, not the code.
constexpr std::string_view kStoredLanguageKey = "TermsLanguage";

struct TermTable final : AssetData {
    static constexpr std::string_view kKind = Terms::kAssetName;

    static std::shared_ptr<TermTable> Decode(const AssetFile& file) {
        auto table = std::make_shared<TermTable>();
        table->terms = Json::Parse(file.bytes);
        return table;
    }

    Json terms;
};

// `device` always points to a language; `chosen` is null while there is no usable choice.
// `hasReadChoice` tells "not read yet" from "read, and none there".
struct State {
    Asset<TermTable> table;
    const Terms::LanguageInfo* device = &Terms::kEnglish;
    const Terms::LanguageInfo* chosen = nullptr;
    bool hasReadChoice = false;
};
State state;

Asset<TermTable> LoadTable() {
    return Assets::Exists<TermTable>(Terms::kAssetName) ? Assets::Load<TermTable>(Terms::kAssetName)
                                                        : nullptr;
}

// The result points into the table, and so lasts no longer than the table does. Without the asset
// every term is unknown, and each call looks for it again.
const Json* FindTerm(std::string_view term) {
    if (!state.table) state.table = LoadTable();
    return state.table ? state.table->terms.Find(term) : nullptr;
}

const Terms::LanguageInfo& Current() {
    // Reads the settings once. A stored name that is empty or unknown gives null, and the device's
    // language applies.
    if (!std::exchange(state.hasReadChoice, true))
        state.chosen = Terms::FindLanguage(Terms::StoredLanguageName());
    return state.chosen ? *state.chosen : *state.device;
}

const FrameHook kReset{Phase::Shutdown, [] { state = {}; }};

}  // namespace

const Terms::LanguageInfo* Terms::FindLanguage(std::string_view language) {
    // Cuts off the region: "pt_BR" becomes "pt". Names match by their beginning, so
    // "ChineseSimplified" finds Chinese. Case matters.
    language = language.substr(0, language.find_first_of("_-. "));
    for (const LanguageInfo& info : kLanguages) {
        if (language == info.code || language.starts_with(info.name)) return &info;
    }
    return nullptr;
}

std::string_view Terms::Language() {
    return Current().code;
}

std::string_view Terms::LanguageName() {
    return Current().name;
}

bool Terms::SetLanguage(std::string_view language) {
    const LanguageInfo* info = FindLanguage(language);
    if (!info) return false;
    // Compared before `chosen` is overwritten. Current also reads the stored choice if that has
    // not happened yet, so that a later call cannot replace the new one.
    const bool changes = info != &Current();
    state.chosen = info;
    StoredSettings::SetString(kStoredLanguageKey, info->name);
    // Comes last, so that listeners already find the new language in force. Choosing the current
    // language again stores it but emits nothing.
    if (changes) LanguageChanged().Emit();
    return true;
}

std::string Terms::StoredLanguageName() {
    return StoredSettings::GetString(kStoredLanguageKey);
}

// Kept apart from State, so the reset at shutdown leaves the listeners connected.
Signal<>& Terms::LanguageChanged() {
    static Signal<> changed;
    return changed;
}

void Terms::SetDeviceLanguage(std::string_view language) {
    const LanguageInfo* info = FindLanguage(language);
    state.device = info ? info : &kEnglish;
}

bool Terms::Has(std::string_view term) {
    return FindTerm(term) != nullptr;
}

bool Terms::IsBaked(std::string_view term) {
    const Asset<TermTable> table = LoadTable();
    return table && table->terms.Has(term);
}

std::string Terms::Translate(std::string_view term) {
    return Translate(term, Language());
}

std::string Terms::Translate(std::string_view term, std::string_view language) {
    const Json* texts = FindTerm(term);
    if (!texts) {
        Faults::Report(fmt::format("there is no term '{}'", term));
        return std::string(term);
    }
    const LanguageInfo* info = FindLanguage(language);
    // English also serves a known language that this term has no text in.
    return texts->At(info && texts->Has(info->code) ? info->code : kEnglish.code).AsString();
}

}  // namespace mibbo
