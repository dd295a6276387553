#pragma once

#include "engine/assets/asset.h"
#include "shell/collection/surprise_egg_data.h"
#include "shell/hud/ui_panel.h"

namespace mibbo {
class AudioSource;
class Image;
class Sound;
}  // namespace mibbo

namespace mibbo::framework {
class SpriteAtlas;
}

namespace mibbo::rewards {

/// Plays the login panel's click on the audio source beside it.
class LoginRewardUISoundHandler final : public Component {
public:
    static void Describe(Fields<LoginRewardUISoundHandler>& fields);
    void PlayClickSound() const;

private:
    Asset<Sound> clickSound;
};

/// The seven login gifts, with today's to claim. It is never pooled: closing destroys it, so its opener
/// learns of every close, with or without a claim, by holding a Ref to it.
class LoginRewardUI final : public shell::UIPanel {
public:
    static void Describe(Fields<LoginRewardUI>& fields);
    /// Which of the four frames a day has.
    static int GetFrameIndex(int index);

    /// Does not call back.
    void Hide(OnDone onComplete = {}) override;
    void Check() const override;

    /// Fires when the claim has been celebrated, just before the panel closes. The gift is long stored.
    Signal<const shell::SurpriseEggDataInfo&> OnRewardClaimed;

private:
    void OnEnable() override;
    void OnStart() override;
    void SetUI() const;
    void SetButtons();
    void SetFrame(int index, std::string_view look) const;
    void OnButtonClick(int index);
    /// False, with nothing stored, when the disk refuses the gift.
    static bool StoreGift(int index, const shell::SurpriseEggDataInfo& gift);
    Routine CorRewardClaimed(shell::SurpriseEggDataInfo rewardInfo);

    Ref<LoginRewardUISoundHandler> m_loginRewardUISoundHandler;
    Ref<Button> m_getButton;
    Asset<framework::SpriteAtlas> m_spriteAtlas;
    Asset<framework::SpriteAtlas> m_spriteAtlasCommon;
    Ref<Image> m_imgTitle;
    // One of each for every day.
    std::vector<Ref<Button>> m_buttons;
    std::vector<Ref<Image>> m_imgDays;
    std::vector<Ref<SceneObject>> m_checkedAnimObjects;
    std::vector<Ref<SceneObject>> m_checkedUIObjects;
    std::vector<Ref<SceneObject>> m_passedUIObjects;
    /// Shown on today until it is claimed.
    std::vector<Ref<SceneObject>> todayMarks;
};

}  // namespace mibbo::rewards
