#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/table.h"

namespace mibbo::framework {

enum class SoundType { BGM, SFX, Localize };
MIBBO_ENUM(SoundType, BGM, SFX, Localize);

/// In content: `{clip: name, type: BGM}`, or just the name for an effect.
struct SoundClip {
    static void Describe(Fields<SoundClip>& fields);

    Asset<Sound> clip;
    SoundType type = SoundType::SFX;
};

/// The clips of a scene, a game or the whole app, each known by its own name.
class SoundData final : public Table {
public:
    using Clips = std::vector<Asset<Sound>>;

    static void Describe(Fields<SoundData>& fields);

    /// The first match, or null.
    const SoundClip* GetSoundClipByName(std::string_view name) const;
    const SoundClip* GetSoundClipByType(SoundType type) const;
    /// Throws std::out_of_range.
    const SoundClip& GetSoundClipByIndex(int index) const { return soundClips.at(index); }
    std::vector<SoundClip> GetSoundClipsByType(SoundType type) const;

    // Empty when there is no such clip, which is a fault. A name found in one list is found in all.
    Asset<Sound> GetBGMClip(std::string_view clipName) const;
    Asset<Sound> GetSFXClip(std::string_view clipName) const;
    Asset<Sound> GetCommonClip(std::string_view clipName) const;
    /// Null when it is empty.
    const Clips* GetSFXList() const;

    std::vector<SoundClip> soundClips;
    Clips m_lstBGM;
    Clips m_lstSFX;
    Clips m_lstAudioClip;

private:
    Asset<Sound> FindClipInList(const Clips& list, std::string_view clipName) const;

    mutable std::map<std::string, Asset<Sound>, std::less<>> m_diCachingAudioClip;
};

}  // namespace mibbo::framework

template <>
struct mibbo::Codec<mibbo::framework::SoundClip> : codec::Plain<framework::SoundClip> {
    static void Read(framework::SoundClip& entry, const Json& data, FieldReader& reader);
    static Json Write(const framework::SoundClip& entry);
};
