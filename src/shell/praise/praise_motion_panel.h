#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/sound/loc_sound_data.h"
#include "shell/common/common_constant.h"

namespace mibbo::shell {

/// The cheer at the end of a game. It is used once, and runs at most one of its two actions.
class PraiseMotionPanel final : public Component {
public:
    static void Describe(Fields<PraiseMotionPanel>& fields);
    static Signal<CommonConstant::GameName>& OnPraisePopupOpened();

    void Show(CommonConstant::GameName gameName, float time, std::function<void()> onClosed,
              std::function<void()> onHome);
    /// Next or replay.
    void ClosePopup() { Finish(onPopupClosedAction); }
    void OnHomeButtonClicked() { Finish(homeAction); }

private:
    void OnDisable() override { praise.Stop(); }
    Routine Praise(float autoCloseSeconds);
    void ShowLanguageAnimation(const std::string& code) const;
    void Finish(std::function<void()> action);

    Asset<framework::LocSoundData> locSound;
    Asset<Sound> sfx_audio;
    Ref<SceneObject> ani_prize_ko;
    Ref<SceneObject> ani_prize_en;
    Ref<SceneObject> ani_prize_es;
    Ref<SceneObject> ani_prize_ja;
    Ref<SceneObject> ani_prize_pt;
    std::vector<Ref<SceneObject>> nextBtnObjs;
    std::vector<Ref<SceneObject>> replayBtnObjs;

    std::function<void()> onPopupClosedAction;
    std::function<void()> homeAction;
    RoutineHandle praise;
    bool finished = false;
};

}  // namespace mibbo::shell
