/*
 * Holds the checks and lookups of a lettering set. Check throws on a set whose pictures or letter
 * ids do not fit the code that indexes them, while the getters only log an empty value and still
 * return it. Sounds are looked up by name in the inherited sound table.
 */
#include "games/tracing/letters/lettering_data.h"

#include <algorithm>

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
    // The index is the effect type less one, so the four types from Car to Flower use 0 to 3.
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

// A named entry of the table wins, even if its clip is empty; only without one are the effects and
// then the music searched by the clips' own names, where the first match counts.
Asset<Sound> LetteringData::GetAudioClip(std::string_view name) const {
    if (!SoundData) return {};
    if (const framework::SoundClip* entry = SoundData->GetSoundClipByName(name)) return entry->clip;
    for (const framework::SoundData::Clips* list : {&SoundData->m_lstSFX, &SoundData->m_lstBGM}) {
        const auto found = std::ranges::find_if(
            *list, [&](const Asset<Sound>& clip) { return clip && clip->Name() == name; });
        if (found != list->end()) return *found;
    }
    return {};
}

}  // namespace mibbo::games::letters
