#pragma once

// The bath game: Mibbo is soaped and rinsed in the tub, then dried and given lotion in the dry room.
//
// The manager owns the progress, and the tools and the foam tell it what happened. It lives as long as its
// scene; a replay loads the scene again. What every game does (entry and exit, Home, Replay, the praise and
// the sound) it has from its base.
//
// bath_game_manager.cpp has the flow, bath_game_controls.cpp the buttons and effects of the tub, and
// bath_game_sounds.cpp the sound.

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "shell/games/game_base.h"
#include "shell/games/idle_hint.h"
#include "shell/games/tools/mask_object.h"

namespace mibbo::games::bath {

/// Where the child was on leaving, for analytics.
enum class BathGameState { step1_bathtub, step2_dryroom, step3_ending };
MIBBO_ENUM(BathGameState, step1_bathtub, step2_dryroom, step3_ending);

/// It never goes back. Next may lead straight from Waiting to Drying.
enum class BathStep { Waiting, Bathing, Drying, Rubbing, Done };

class BathGameManager final : public shell::Game<BathGameManager> {
public:
    static void Describe(Fields<BathGameManager>& fields);

    BathGameManager();

    void NextButton();
    void FaucetButton(bool hotWater);
    void BathMibboButton();
    void ChangeColorButton();
    void DuckButton();

    // What the tools and the foam tell the game.
    /// The first use of a tap, the shower or the sponge.
    void StartBathing();
    void AddDrying(float seconds) { dryProgress += seconds; }
    void LotionLaidOn();
    void LotionRubbedIn();
    /// A foam mesh, which the colour button dyes and the mask draws late.
    void AddFoam(Ref<MeshRenderer> foam);

    bool IsDry() const { return dryProgress >= maxDryProgress; }
    /// Hides the hint until the child has been idle for `waitTime`.
    void PostponeHint() { hint.Postpone(); }
    /// From its beginning, on the Mibbo of the present room.
    void MibboAnimPlay(std::string_view animName);

    /// Once a game.
    void ChangeMaterialToClean();
    void BubbleWashAnim() { StartRoutine(BubbleWashAnimCor()); }
    /// While the rinse's effect plays its clip.
    bool IsRinsing() const { return BubbleWash_Obj->IsActiveSelf(); }
    /// Bursts on every `foamsPerBurst`th call.
    void BubbleParticle();

    /// Plays an effect, or with `loc` a voice, and answers with its length in seconds. With `stop` it
    /// silences that clip instead, even if its delay is still running. Then, or without a clip, it answers 0.
    float PlaySound(std::string_view soundName, float delay = 0, bool loc = false, bool stop = false);
    void StayRepeatSound(std::string_view repeatSoundName) { sounds.KeepPlaying(repeatSoundName); }
    /// Starts or stops the loop of a tool that is running.
    void EnableRepeatSound(std::string_view repeatSoundName, bool start);

    /// Checks what the flow takes for granted of the scene.
    void Check() const override;

    BathStep gameStep = BathStep::Waiting;
    /// Seconds of drying, by the drier and the towel together.
    float dryProgress = 0;
    float maxDryProgress = 10;
    /// The foam meshes, which the colour button dyes.
    std::vector<Ref<MeshRenderer>> bubbleList;
    Ref<shell::MaskObject> bubbleMask;

private:
    void OnCreate() override;

    Routine PrepareGame() override;
    Routine PlayIntro() override;
    Routine PlayGameCore() override;
    Routine PlayOutro() override;
    std::string ExitStep() const override { return std::string(EnumName(gameState)); }

    void MibboItemSetting(bool state);
    Routine BathSceneLoop();
    Routine TransitionCor(int index, float delay);
    Routine DrySceneLoop();
    Routine LotionSceneLoop();

    void FaucetButtonSound(bool isStop);
    Routine ChangeColorCor();
    Routine CrossfadeMaterialToCleanCor(Ref<Renderer> targetSmr, Material targetCleanMat, float duration);
    Routine BubbleWashAnimCor();

    /// Tub, dry room, ending.
    std::vector<Ref<SceneObject>> cams;
    /// Where the tub's camera stands on a screen no wider than 16:9, and the dry room's for the lotion.
    Ref<SceneObject> tabletCameraSpot;
    Ref<SceneObject> lotionCameraSpot;
    Ref<SceneObject> transition_Obj;
    /// It takes this long to close, and as long again to open.
    float curtainSeconds = 1.5f;

    Ref<SceneObject> tubRoom;
    Ref<SceneObject> Mibbof_Bath;
    /// The toys that Mibbo may hold. The last entry is no toy, but the companion of the one before it.
    std::vector<Ref<SceneObject>> mibboItemList;
    /// The toys that may float in the tub.
    std::vector<Ref<SceneObject>> bathItemList;
    Ref<Animator> faucetAnim;
    Ref<SkinnedMeshRenderer> mibboBodySMR;
    Ref<SkinnedMeshRenderer> mibboFaceSMR;
    /// Cold or neutral, warm, hot.
    std::vector<Material> mibboFaceMaterials;
    Material cleanMaterial;
    std::vector<Ref<Renderer>> mudList;
    std::vector<Color> bubbleColors;
    Color waterColor;
    Ref<Renderer> waterSurface;
    std::vector<Ref<ParticleSystem>> waterFxList;
    /// Has one effect for each of `bubbleColors`.
    Ref<SceneObject> fxParent;
    Ref<SceneObject> BubbleWash_Obj;
    Ref<SceneObject> bubbleParticle_Obj;
    float sleepyAfterSeconds = 8;
    float dyeSeconds = 1;
    float cleanSeconds = 1;
    int foamsPerBurst = 3;

    Ref<SceneObject> dryRoom;
    Ref<Animator> dryMibboAnim;
    Ref<Animator> dryDuckAnim;
    /// Put away for the ending.
    std::vector<Ref<SceneObject>> dryTools;
    Ref<SceneObject> lotion;
    Ref<SceneObject> lotionDone_Obj;
    Ref<SceneObject> dryStepClear_Obj;
    Ref<SceneObject> tutorial_Obj;
    float waitTime = 5;
    shell::IdleHint hint;
    /// The pause after Mibbo is dry, and before the camera comes closer for the lotion.
    float beatSeconds = 0.5f;
    float cameraMoveSeconds = 1;
    /// How long the lotion's sparkle shows before the ending.
    float lotionDoneSeconds = 1.5f;

    /// Takes these two in place of a random toy and bath item.
    bool testMode = false;
    int testMibboIndex = 0;
    int testBathIndex = 0;

    BathGameState gameState = BathGameState::step1_bathtub;
    Ref<Animator> Mibbof_Bath_Anim;
    int mibboItemIndex = 0;
    std::string SeletedMibboObjName;
    /// From -2, icy, to 2, hot.
    int waterTemperature = 0;
    int bubbleColorIndex = 0;
    int bubbleParticleCnt = 0;
    RoutineHandle changeColorCor;
    bool changeMaterial = false;
};

}  // namespace mibbo::games::bath
