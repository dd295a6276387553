/*
 * Answers requests for pictures, clips and particles from what a scene's content has filled in.
 * Describe() ties names in content to fields, and AwakeComplete() then derives two lookups from
 * them, the list of atlases and the map of sounds. GetSprite() and GetAudioClip() read those
 * lookups, so they find nothing before that. The play methods pass through PlayIfAny(), which
 * turns an empty clip into silence.
 */
#include "framework/resources/resources_manager.h"

#include "engine/assets/assets.h"
#include "framework/resources/load_if_present.h"
#include "framework/sound/orv_sound_manager.h"
#include "framework/text/string_utils.h"

namespace mibbo::framework {

namespace {

// Takes channels from 0 to 255 and gives an opaque colour: 255, 235, 130 becomes about 1, 0.92,
// 0.51.
constexpr Color FromBytes(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

// In the order of CharacterType from Mibbo on, with no entry for None. A new character needs its
// colour here at the same place.
constexpr std::array kCharacterPhotoBackgrounds{FromBytes(255, 235, 130), FromBytes(235, 220, 255),
                                                FromBytes(180, 220, 255), FromBytes(190, 247, 255)};

PlayingSound PlayIfAny(const Asset<Sound>& clip) {
    return clip ? OrvSoundManager::Instance()->PlaySound(clip) : nullptr;
}

}  // namespace

void AudioResourceData::Describe(Fields<AudioResourceData>& fields) {
    fields("audioType", &AudioResourceData::audioType);
    fields("audioClip", &AudioResourceData::audioClip);
}

void ResourcesManager::Describe(Fields<ResourcesManager>& fields) {
    fields("m_surpriseEggItemAtlas", &ResourcesManager::m_surpriseEggItemAtlas);
    fields("m_characterPhotoAtlas", &ResourcesManager::m_characterPhotoAtlas);
    fields("m_videoPreviewAtlas", &ResourcesManager::m_videoPreviewAtlas);
    fields("m_messageAtlas", &ResourcesManager::m_messageAtlas);
    fields("m_tangramAtlas", &ResourcesManager::m_tangramAtlas);
    fields("m_tangramBoardAtlas", &ResourcesManager::m_tangramBoardAtlas);
    fields("m_tangram1Atlases", &ResourcesManager::m_tangram1Atlases);
    fields("m_tangram2Atlases", &ResourcesManager::m_tangram2Atlases);
    fields("m_tangram3Atlases", &ResourcesManager::m_tangram3Atlases);
    fields("m_tangram4Atlases", &ResourcesManager::m_tangram4Atlases);
    fields("m_tangram5Atlases", &ResourcesManager::m_tangram5Atlases);
    fields("m_tangram6Atlases", &ResourcesManager::m_tangram6Atlases);
    fields("m_silhouetteItemAtlas", &ResourcesManager::m_silhouetteItemAtlas);
    fields("m_pushPopAtlas", &ResourcesManager::m_pushPopAtlas);
    fields("m_keypadAtlas", &ResourcesManager::m_keypadAtlas);
    fields("m_sketchAtlas", &ResourcesManager::m_sketchAtlas);
    fields("m_sketchImageAtlas", &ResourcesManager::m_sketchImageAtlas);
    fields("m_facecallBGAtlas", &ResourcesManager::m_facecallBGAtlas);
    fields("m_particles", &ResourcesManager::m_particles);
    fields("m_listAudioResource", &ResourcesManager::m_listAudioResource);
}

// Both lookups hold copies made here, so a later change to the described fields does not reach
// them.
void ResourcesManager::AwakeComplete() {
    SceneLocalSingleton::AwakeComplete();
    InitAtlas();
    InitAudioResource();
}

void ResourcesManager::InitAudioResource() {
    // Without this, a second run would keep the old entries, since emplace does not overwrite.
    m_dicAudioResource.clear();
    for (const AudioResourceData& entry : m_listAudioResource)
        m_dicAudioResource.emplace(entry.audioType, entry);
}

Asset<Picture> ResourcesManager::From(const Asset<SpriteAtlas>& atlas, std::string_view name) {
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// The first atlas that has the name wins. The list is the one InitAtlas() sets, so the pictures of
// other atlases are reached through their own getters.
Asset<Picture> ResourcesManager::GetSprite(std::string_view spriteName) const {
    for (const Asset<SpriteAtlas>& atlas : m_listAtlas) {
        if (Asset<Picture> sprite = From(atlas, spriteName)) return sprite;
    }
    return nullptr;
}

// The whole enum name is lowered, so PupReef asks for "ch_pupreef".
Asset<Picture> ResourcesManager::GetSpriteFromCharacterPhoto(CharacterType characterType) const {
    return GetSpriteFromCharacterPhoto("ch_" + StringUtils::ToLower(EnumName(characterType)));
}

Asset<Picture> ResourcesManager::GetSpriteFromTangram(int imageIndex, int boardIndex, int pieceIndex) const {
    // Pointers, so that a call does not copy six lists of handles.
    const std::array images{&m_tangram1Atlases, &m_tangram2Atlases, &m_tangram3Atlases,
                            &m_tangram4Atlases, &m_tangram5Atlases, &m_tangram6Atlases};
    if (imageIndex < 0 || imageIndex >= std::ssize(images)) return nullptr;
    const Atlases& boards = *images[imageIndex];
    if (boardIndex < 0 || boardIndex >= std::ssize(boards)) return nullptr;
    // Indexes 1, 0, 2 ask the first atlas of m_tangram2Atlases for "piece_2". The piece's number
    // needs no range check, because an unknown name comes back empty.
    return From(boards[boardIndex], fmt::format("piece_{}", pieceIndex));
}

Color ResourcesManager::GetColorChraracterPhotoBG(CharacterType characterType) {
    // Mibbo is 1 and takes entry 0; PupReef is 4 and takes entry 3. For None, 0 - 1 wraps to the
    // largest std::size_t, which at() rejects.
    return kCharacterPhotoBackgrounds.at(static_cast<std::size_t>(characterType) - 1);
}

Asset<Sound> ResourcesManager::GetAudioClip(AudioType audioType) const {
    const auto entry = m_dicAudioResource.find(audioType);
    return entry != m_dicAudioResource.end() ? entry->second.audioClip : nullptr;
}

PlayingSound ResourcesManager::PlayAudio(std::string_view path) {
    return PlayIfAny(LoadIfPresent<Sound>(path));
}

PlayingSound ResourcesManager::PlayAudio(AudioType audioType) const {
    return PlayIfAny(GetAudioClip(audioType));
}

Ref<ParticleSystem> ResourcesManager::GetParticle(std::string_view name) const {
    for (const Ref<ParticleSystem>& particles : m_particles) {
        // Empty entries are passed over, and the name compared is that of the object which carries
        // the particles.
        if (particles && particles->Object().Name() == name) return particles;
    }
    return nullptr;
}

MIBBO_REGISTER(ResourcesManager);

}  // namespace mibbo::framework
