#include "framework/sound/sound_data.h"

#include <algorithm>

#include "engine/core/log.h"

void mibbo::Codec<mibbo::framework::SoundClip>::Read(framework::SoundClip& entry, const Json& data,
                                                     FieldReader& reader) {
    if (data.IsString()) return Codec<Asset<Sound>>::Read(entry.clip, data, reader);
    TypeOf<framework::SoundClip>().Read(&entry, data, reader);
}

mibbo::Json mibbo::Codec<mibbo::framework::SoundClip>::Write(const framework::SoundClip& entry) {
    return TypeOf<framework::SoundClip>().Write(&entry);
}

namespace mibbo::framework {
namespace {

bool HasClips(const SoundData::Clips& list, std::string_view listName) {
    if (list.empty()) Log::Info("[Exception] {} list is null or empty", listName);
    return !list.empty();
}

}  // namespace

void SoundClip::Describe(Fields<SoundClip>& fields) {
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
    const auto found = std::ranges::find_if(
        soundClips, [&](const SoundClip& entry) { return entry.clip && entry.clip->Name() == name; });
    return found != soundClips.end() ? &*found : nullptr;
}

const SoundClip* SoundData::GetSoundClipByType(SoundType type) const {
    const auto found = std::ranges::find(soundClips, type, &SoundClip::type);
    return found != soundClips.end() ? &*found : nullptr;
}

std::vector<SoundClip> SoundData::GetSoundClipsByType(SoundType type) const {
    std::vector<SoundClip> entries = soundClips;
    std::erase_if(entries, [&](const SoundClip& entry) { return entry.type != type; });
    return entries;
}

Asset<Sound> SoundData::GetBGMClip(std::string_view clipName) const {
    return HasClips(m_lstBGM, "BGN") ? FindClipInList(m_lstBGM, clipName) : nullptr;
}

Asset<Sound> SoundData::GetSFXClip(std::string_view clipName) const {
    return GetSFXList() ? FindClipInList(m_lstSFX, clipName) : nullptr;
}

Asset<Sound> SoundData::GetCommonClip(std::string_view clipName) const {
    return HasClips(m_lstAudioClip, "Common clip") ? FindClipInList(m_lstAudioClip, clipName) : nullptr;
}

const SoundData::Clips* SoundData::GetSFXList() const {
    return HasClips(m_lstSFX, "SFX") ? &m_lstSFX : nullptr;
}

Asset<Sound> SoundData::FindClipInList(const Clips& list, std::string_view clipName) const {
    if (const auto cached = m_diCachingAudioClip.find(clipName); cached != m_diCachingAudioClip.end())
        return cached->second;
    for (const Asset<Sound>& clip : list) {
        if (clip && clip->Name() == clipName) return m_diCachingAudioClip[std::string(clipName)] = clip;
    }
    Log::Info("[Exception] Not find clip ({}) in list", clipName);
    return nullptr;
}

}  // namespace mibbo::framework
