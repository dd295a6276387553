/*
 * Expands one line name from content into a clip per language, and finds the clips again by
 * language, name or index. Reading fills a map keyed by language code; lookups go through that map
 * and fall back to English when the wanted code has no entry.
 */
#include "framework/sound/loc_sound_data.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/text/terms.h"
#include "framework/language/language_manager.h"

void mibbo::Codec<mibbo::framework::SpokenLine>::Read(framework::SpokenLine& line, const Json& data,
                                                      FieldReader& reader) {
    line = {};
    if (data.IsNull()) return;
    const std::string stem = reader.ReadKeyStem(AssetKind::Of<Sound>(), data, "_en");
    for (const Terms::LanguageInfo& language : Terms::kLanguages) {
        Json key = fmt::format("{}_{}", stem, language.code);
        key.SetWhere(data.Where());
        // An optional language without a sound gets no entry, which is what lets the lookup fall
        // back to English. A required one is read regardless. For the stem hello and the code en
        // the key is hello_en.
        if (!language.required && !Assets::Exists<Sound>(key.AsString())) continue;
        Codec<Asset<Sound>>::Read(line.clipsByCode[std::string(language.code)], key, reader);
    }
}

mibbo::Json mibbo::Codec<mibbo::framework::SpokenLine>::Write(const framework::SpokenLine& line) {
    const Asset<Sound> clip = line.In(framework::SystemLanguage::English);
    return clip ? Json(clip->LineName()) : Json();
}

namespace mibbo::framework {

Asset<Sound> SpokenLine::In(SystemLanguage language) const {
    auto found = clipsByCode.find(LanguageCode::GetCode(language));
    if (found == clipsByCode.end()) found = clipsByCode.find(Terms::kEnglish.code);
    return found != clipsByCode.end() ? found->second : nullptr;
}

Asset<Sound> SpokenLine::InContentLanguage() const {
    return In(VelmoraLanguageManager::ContentsLanguage());
}

void LocSoundData::Describe(Fields<LocSoundData>& fields) {
    fields("lines", &LocSoundData::lines);
}
MIBBO_REGISTER(LocSoundData);

std::vector<Asset<Sound>> LocSoundData::GetList(SystemLanguage language) const {
    std::vector<Asset<Sound>> clips;
    // A line without a clip still adds an empty one, so positions match those in the table.
    for (const SpokenLine& line : lines) clips.push_back(line.In(language));
    return clips;
}

Asset<Sound> LocSoundData::GetLocAudioClip(std::string_view clipName) const {
    for (const Asset<Sound>& clip : GetList(VelmoraLanguageManager::ContentsLanguage())) {
        if (clip && clip->LineName() == clipName) return clip;
    }
    Log::Info("[Exception] Not find clip in list:{}", clipName);
    return nullptr;
}

}  // namespace mibbo::framework
