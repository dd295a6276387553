#pragma once

#include "shell/collection/surprise_egg_data.h"
#include "shell/games/base_game_framework.h"

namespace mibbo {
class Animator;
class Camera;
}  // namespace mibbo

namespace mibbo::rewards {

class SurpriseEggItemController;

/// Seven taps crack the egg; the prize drops out, says its name, and flies off to its room. Leaving before
/// the seventh tap costs nothing.
class SurpriseEggController final : public shell::BaseGameFramework {
public:
    static constexpr int MaxCrackCount = 7;

    static void Describe(Fields<SurpriseEggController>& fields);

    void SurpriseEggClick();
    void HomeButton();
    void MoveScene();

private:
    Routine PrepareGame() override;
    Routine PlayIntro() override;
    Routine PlayGameCore() override;
    Routine PlayOutro() override;
    Routine ShowEnding() override;
    void OnGenerateItem(const shell::SurpriseEggDataInfo& info);
    bool TakesTouches() const;

    Ref<SurpriseEggItemController> _itemController;
    Ref<Animator> eggAnim;
    Ref<Animator> toyAnim;
    Ref<SceneObject> toyObj;
    /// The picture through which `toyCam` shows the prize.
    Ref<SceneObject> itemRenderTextureTrans;
    Ref<SceneObject> particleTrans;
    Ref<Camera> toyCam;
    /// The pointing hand over the egg: each tap hides it, and it comes back when the child stops tapping
    /// before the egg has opened, so a pause after the sixth tap is not a dead end.
    Ref<SceneObject> tapHint;
    float tapHintWait = 2.5f;
    RoutineHandle tapHintTimer;

    /// One more than the taps so far.
    int _crackCount = 1;
    bool canTouch = true;
    std::optional<shell::SurpriseEggDataInfo> prize;
};

}  // namespace mibbo::rewards
