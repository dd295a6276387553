/*
 * Declares a scene's catalogue of pictures, particles and sounds. A getter that is named after an
 * atlas hands that atlas and the picture's name to From(), which copes with an atlas that was not
 * assigned. The described fields come from content; the last two fields are derived from them in
 * AwakeComplete() and have to be rebuilt if their sources change.
 */
#pragma once

#include <array>
#include <map>

#include "engine/particles/particle_system.h"
#include "framework/resources/audio_resource_data.h"
#include "framework/resources/sprite_atlas.h"
#include "framework/singletons/scene_local_singleton.h"
#include "framework/sound/audio_source_container.h"

namespace mibbo::framework {

// Both the names and the numbers count: the lowered name forms the name of a character's photo,
// and the number less one picks the background colour. Renaming or reordering a character
// therefore changes what is found for it.
enum class CharacterType { None, Mibbo, Pemi, Tasko, PupReef };
MIBBO_ENUM(CharacterType, None, Mibbo, Pemi, Tasko, PupReef);

/// The pictures, particles and sounds that a scene offers by name or kind. What the scene does not supply
/// comes back empty, and plays nothing.
class ResourcesManager final : public SceneLocalSingleton<ResourcesManager> {
public:
    static void Describe(Fields<ResourcesManager>& fields);

    // Searches just the atlases that InitAtlas() lists, not every atlas below.
    Asset<Picture> GetSprite(std::string_view spriteName) const;
    Asset<Picture> GetSpriteFromSurpriseEggItems(std::string_view name) const {
        return From(m_surpriseEggItemAtlas, name);
    }
    // Uses the name as it stands, without adding the "ch_" that the overload for a CharacterType
    // puts in front.
    Asset<Picture> GetSpriteFromCharacterPhoto(std::string_view name) const {
        return From(m_characterPhotoAtlas, name);
    }
    Asset<Picture> GetSpriteFromVideoPreview(std::string_view name) const {
        return From(m_videoPreviewAtlas, name);
    }
    Asset<Picture> GetSpriteFromMessenger(std::string_view name) const { return From(m_messageAtlas, name); }
    // Searches the single tangram atlas; the overload with three indexes uses the numbered lists
    // of boards instead.
    Asset<Picture> GetSpriteFromTangram(std::string_view name) const { return From(m_tangramAtlas, name); }
    Asset<Picture> GetSpriteFromTangramBoard(std::string_view name) const {
        return From(m_tangramBoardAtlas, name);
    }
    Asset<Picture> GetSpriteFromSilhouetteItems(std::string_view name) const {
        return From(m_silhouetteItemAtlas, name);
    }
    Asset<Picture> GetSpriteFromPushPop(std::string_view name) const { return From(m_pushPopAtlas, name); }
    Asset<Picture> GetSpriteFromKeypad(std::string_view name) const { return From(m_keypadAtlas, name); }
    Asset<Picture> GetSpriteFromSketch(std::string_view name) const { return From(m_sketchAtlas, name); }
    Asset<Picture> GetSpriteFromSketchImage(std::string_view name) const {
        return From(m_sketchImageAtlas, name);
    }
    Asset<Picture> GetSpriteFromFacecallBG(std::string_view name) const {
        return From(m_facecallBGAtlas, name);
    }
    /// "ch_mibbo" and so on.
    Asset<Picture> GetSpriteFromCharacterPhoto(CharacterType characterType) const;
    /// A board's pieces are named "piece_0", "piece_1"...
    Asset<Picture> GetSpriteFromTangram(int imageIndex, int boardIndex, int pieceIndex) const;
    /// Throws std::out_of_range for None.
    static Color GetColorChraracterPhotoBG(CharacterType characterType);

    // Empty both for a kind that is not listed and for one listed without a clip.
    Asset<Sound> GetAudioClip(AudioType audioType) const;
    // Static because the clip comes from the path alone; the scene's list of sounds plays no part.
    static PlayingSound PlayAudio(std::string_view path);
    PlayingSound PlayAudio(AudioType audioType) const;
    Ref<ParticleSystem> GetParticle(std::string_view name) const;

private:
    using Atlases = std::vector<Asset<SpriteAtlas>>;

    static Asset<Picture> From(const Asset<SpriteAtlas>& atlas, std::string_view name);
    void AwakeComplete() override;
    // Assigns the whole list, so a repeated call adds nothing twice.
    void InitAtlas() { m_listAtlas = {m_surpriseEggItemAtlas}; }
    void InitAudioResource();

    Asset<SpriteAtlas> m_surpriseEggItemAtlas;
    Asset<SpriteAtlas> m_characterPhotoAtlas;
    Asset<SpriteAtlas> m_videoPreviewAtlas;
    Asset<SpriteAtlas> m_messageAtlas;
    Asset<SpriteAtlas> m_tangramAtlas;
    Asset<SpriteAtlas> m_tangramBoardAtlas;
    // The six numbered lists are chosen by imageIndex, counted from 0, so this one is image 0.
    // Within a list, an atlas's place is its boardIndex.
    Atlases m_tangram1Atlases;
    Atlases m_tangram2Atlases;
    Atlases m_tangram3Atlases;
    Atlases m_tangram4Atlases;
    Atlases m_tangram5Atlases;
    Atlases m_tangram6Atlases;
    Asset<SpriteAtlas> m_silhouetteItemAtlas;
    Asset<SpriteAtlas> m_pushPopAtlas;
    Asset<SpriteAtlas> m_keypadAtlas;
    Asset<SpriteAtlas> m_sketchAtlas;
    Asset<SpriteAtlas> m_sketchImageAtlas;
    Asset<SpriteAtlas> m_facecallBGAtlas;
    std::vector<Ref<ParticleSystem>> m_particles;
    // May hold a kind twice, though just the first of them reaches m_dicAudioResource.
    std::vector<AudioResourceData> m_listAudioResource;

    // Its order is the order in which GetSprite() searches.
    Atlases m_listAtlas;
    std::map<AudioType, AudioResourceData> m_dicAudioResource;
};

}  // namespace mibbo::framework
