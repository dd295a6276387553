/*
 * Finds clips in a content table in two ways. Entries of soundClips are scanned by name or type,
 * and a miss quietly gives null or an empty list. The three plain lists go through FindClipInList
 * and its cache, and there a miss is reported as a fault before null is returned.
 */
#include "framework/sound/sound_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/faults.h"

void mibbo::Codec<mibbo::framework::SoundClip>::Read(framework::SoundClip& entry, const Json& data,
                                                     FieldReader& reader) {
    // A bare string fills only the clip and leaves the type alone, so a new entry stays SFX.
    if (data.IsString()) return Codec<Asset<Sound>>::Read(entry.clip, data, reader);
    TypeOf<framework::SoundClip>().Read(&entry, data, reader);
}

mibbo::Json mibbo::Codec<mibbo::framework::SoundClip>::Write(const framework::SoundClip& entry) {
    return TypeOf<framework::SoundClip>().Write(&entry);
}

namespace mibbo::framework {
namespace {

/// Asking for a clip that is not there is missing content.
Asset<Sound> Missing(const SoundData& table, std::string_view listName, std::string_view clipName) {
    Faults::Report(fmt::format("the sound table '{}' has no {} '{}'", table.key, listName, clipName));
    return nullptr;
}

}  // namespace

void SoundClip::Describe(Fields<SoundClip>& fields) {
    // The strings are the names used in content, so renaming one breaks the tables that use it.
    fields("clip", &SoundClip::clip);
    fields("type", &SoundClip::type);
}

void SoundData::Describe(Fields<SoundData>& fields) {
    fields("soundClips", &SoundData::soundClips);
    fields("m_lstBGM", &SoundData::m_lstBGM);
    fields("m_lstSFX", &SoundData::m_lstSFX);
    fields("m_lstAudioClip", &SoundData::m_lstAudioClip);
}
MIBBO_REGISTER(SoundData);

const SoundClip* SoundData::GetSoundClipByName(std::string_view name) const {
    // Entries without a clip are passed over before a name is read. The result points into
    // soundClips and is valid only until that vector changes.
    const auto found = std::ranges::find_if(
        soundClips, [&](const SoundClip& entry) { return entry.clip && entry.clip->Name() == name; });
    return found != soundClips.end() ? &*found : nullptr;
}

const SoundClip* SoundData::GetSoundClipByType(SoundType type) const {
    const auto found = std::ranges::find(soundClips, type, &SoundClip::type);
    return found != soundClips.end() ? &*found : nullptr;
}

std::vector<SoundClip> SoundData::GetSoundClipsByType(SoundType type) const {
    // Works on a copy, so the table stays whole and the result does not depend on its lifetime.
    // The order is kept.
    std::vector<SoundClip> entries = soundClips;
    std::erase_if(entries, [&](const SoundClip& entry) { return entry.type != type; });
    return entries;
}

Asset<Sound> SoundData::GetBGMClip(std::string_view clipName) const {
    // The empty test comes before the cache, so an empty list finds nothing even when another list
    // has cached the name.
    const Asset<Sound> clip = m_lstBGM.empty() ? nullptr : FindClipInList(m_lstBGM, clipName);
    return clip ? clip : Missing(*this, "music", clipName);
}

Asset<Sound> SoundData::GetSFXClip(std::string_view clipName) const {
    const Asset<Sound> clip = m_lstSFX.empty() ? nullptr : FindClipInList(m_lstSFX, clipName);
    return clip ? clip : Missing(*this, "effect", clipName);
}

Asset<Sound> SoundData::GetCommonClip(std::string_view clipName) const {
    const Asset<Sound> clip = m_lstAudioClip.empty() ? nullptr : FindClipInList(m_lstAudioClip, clipName);
    return clip ? clip : Missing(*this, "common clip", clipName);
}

const SoundData::Clips* SoundData::GetSFXList() const {
    return m_lstSFX.empty() ? nullptr : &m_lstSFX;
}

Asset<Sound> SoundData::FindClipInList(const Clips& list, std::string_view clipName) const {
    // The key is the name alone, whichever list it came from. If "Tap" was first found among the
    // effects, asking a music list that is not empty for "Tap" gives that same clip.
    if (const auto cached = m_diCachingAudioClip.find(clipName); cached != m_diCachingAudioClip.end())
        return cached->second;
    for (const Asset<Sound>& clip : list) {
        // Only hits are cached; a miss scans the list again next time. The key string is built
        // just here, since the map's transparent comparison lets the lookup above use the view
        // directly.
        if (clip && clip->Name() == clipName) return m_diCachingAudioClip[std::string(clipName)] = clip;
    }
    return nullptr;
}

}  // namespace mibbo::framework
