#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "framework/sound/loc_sound_data.h"
#include "shell/games/game_data.h"

namespace mibbo::games::letters {

/// One lettering set: its letters' templates, the board's and the backgrounds' pictures, and its sounds.
class LetteringData final : public shell::GameData {
public:
    static void Describe(Fields<LetteringData>& fields);
    void Check() const override;

    const std::string& GetLetteringType() const;
    const std::vector<Asset<Template>>& GetGameTemplates() const;
    const std::vector<Asset<Picture>>& GetPopupTex() const { return m_popupTexs; }
    const Asset<framework::LocSoundData>& GetLocSoundData() const { return m_locSoundData; }
    const std::vector<Asset<Picture>>& GetBGTexture() const { return m_bgTextures; }
    /// Null when the sound table lacks it.
    Asset<Sound> GetAudioClip(std::string_view name) const;

    std::string m_letteringTypeStr;
    std::vector<std::string> allLetterIds;
    std::vector<Asset<Template>> m_gameTemplates;
    /// 0 while a shape is shown, 1 for any other letter.
    std::vector<Asset<Picture>> m_popupTexs;
    /// By effect type, less one.
    std::vector<Asset<Picture>> m_bgTextures;
    Asset<framework::LocSoundData> m_locSoundData;
};

}  // namespace mibbo::games::letters
