#include "games/tracing/letters/lettering_data.h"

#include "engine/core/log.h"

namespace mibbo::games::letters {

MIBBO_REGISTER(LetteringData);

void LetteringData::Describe(Fields<LetteringData>& fields) {
    fields.Inherit<GameData>();
    fields("m_letteringTypeStr", &LetteringData::m_letteringTypeStr);
    fields("allLetterIds", &LetteringData::allLetterIds);
    fields("m_gameTemplates", &LetteringData::m_gameTemplates);
    fields("m_popupTexs", &LetteringData::m_popupTexs);
    fields("m_bgTextures", &LetteringData::m_bgTextures);
    fields("m_locSoundData", &LetteringData::m_locSoundData);
}

void LetteringData::Check() const {
    // The board and the backgrounds are chosen by index, and every effect type has a background.
    if (m_popupTexs.size() != 2)
        throw DataError("a lettering set needs two board pictures: a shape's and a letter's");
    if (m_bgTextures.size() != 4)
        throw DataError("a lettering set needs four backgrounds, one for each effect");
    if (allLetterIds.empty()) throw DataError("a lettering set needs the ids of its letters");
}

const std::string& LetteringData::GetLetteringType() const {
    if (m_letteringTypeStr.empty()) Log::Error("[Exception] Lettering Name is null or empty");
    return m_letteringTypeStr;
}

const std::vector<Asset<Template>>& LetteringData::GetGameTemplates() const {
    if (m_gameTemplates.empty()) Log::Error("[Exception] The list of letter templates is empty");
    return m_gameTemplates;
}

Asset<Sound> LetteringData::GetAudioClip(std::string_view name) const {
    if (!SoundData) return {};
    const framework::SoundClip* found = SoundData->GetSoundClipByName(name);
    return found ? found->clip : Asset<Sound>{};
}

}  // namespace mibbo::games::letters
