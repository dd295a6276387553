#pragma once

// The dish-washing game: a visitor brings a dirty dish to the sink; the child rinses the food off it with the
// faucet head, scrubs it soapy with the sponge, rinses the soap off, and the clean dish flies to the rack.
// Two or three dishes make a game.
//
// The manager owns the steps of each dish and the order of the dishes. The visitor's clip tells it when the
// dish is in the sink, the dish when its last bit of food is gone, and the dish's flight when it has landed.
// wash_dish_game_manager.cpp has the flow, wash_dish_game_touch.cpp the scrubbing and rinsing by touch.

#include "games/care/dishwashing/brushing_tool_manager.h"
#include "games/care/dishwashing/npc_character_controller.h"
#include "games/care/dishwashing/sink_head_manager.h"
#include "games/care/dishwashing/vcamera_wash_dish_manager.h"
#include "games/care/dishwashing/wash_dish_names.h"
#include "shell/games/game_base.h"

namespace mibbo::games::dishwashing {

/// The step of the present dish.
enum class WashDishGameStep { STEP1, STEP2, STEP3, STEP4, STEP5 };
MIBBO_ENUM(WashDishGameStep, STEP1, STEP2, STEP3, STEP4, STEP5);

/// How far the child got, for analytics: three phases a dish.
enum class DishWashGameState {
    none,
    dish1_prewash,
    dish1_bubble,
    dish1_wash,
    dish2_prewash,
    dish2_bubble,
    dish2_wash,
    dish3_prewash,
    dish3_bubble,
    dish3_wash,
    dish4_prewash,
    dish4_bubble,
    dish4_wash,
    ending
};
MIBBO_ENUM(DishWashGameState, none, dish1_prewash, dish1_bubble, dish1_wash, dish2_prewash, dish2_bubble,
           dish2_wash, dish3_prewash, dish3_bubble, dish3_wash, dish4_prewash, dish4_bubble, dish4_wash,
           ending);

class WashDishGameManager final : public shell::Game<WashDishGameManager> {
public:
    static void Describe(Fields<WashDishGameManager>& fields);

    WashDishGameManager();

    /// The start of every dish: its visitor comes in.
    void InitializeTheWashDishGame(bool isNeedTableware);
    /// The visitor holds the dish over the sink.
    void DoPrepareWashDishGame();
    /// The dish is in the sink: the pre-rinse.
    void StartWashDishGame();
    /// The last bit of food is off: the scrub.
    void StartBrushingGame();
    void ChangeDishWashState();
    void MoveWashedPlate();
    /// Turns to the rack as the game's last dish flies, unless `isNotMove`.
    void MoveCameraToDryer(bool isNotMove);
    /// A clean dish is in the rack: the next dish, or the ending.
    void FinishWashDishGame(bool isTableware);
    void DisabledFingerGuide();
    /// Silence, and the kitchen at once, with no ad on the way.
    void HomeButtonClick() { HomeButton(); }

    // The sounds.
    void PlayIntroSound(WashDishType type);
    void PlayWaterLoop() { PlayLoop(WashDishSoundDataManager::WATER); }
    void ControlWaterSound(float volume) { ControlLoop(WashDishSoundDataManager::WATER, volume); }
    void StopWaterLoop() { StopLoop(WashDishSoundDataManager::WATER); }
    void PlayBubbleLoop() { PlayLoop(WashDishSoundDataManager::BUBBLE); }
    void ControlBubbleSound(float volume) { ControlLoop(WashDishSoundDataManager::BUBBLE, volume); }
    void StopBubbleLoop() { StopLoop(WashDishSoundDataManager::BUBBLE); }
    /// One of the four closing lines; answers with its length, 0 if none played.
    float PlayEndingSound();

    void Check() const override;

    WashDishGameStep gameStep = WashDishGameStep::STEP1;
    DishWashGameState gameState = DishWashGameState::none;
    float brushingTime = 0;
    /// Another dish follows the present one.
    bool isRegame = true;
    bool isNormalDishDone = false;
    bool isTablewareDishDone = false;

    static inline bool isStartGame = false;
    static inline bool isStartWashDishGame = false;

private:
    void OnCreate() override;
    void OnFixedStep() override;

    Routine PrepareGame() override;
    Routine PlayIntro() override;
    Routine PlayGameCore() override;
    Routine PlayOutro() override { return ShowWashDishEnding(); }
    /// The rack sparkles and a closing line plays; then the praise follows.
    Routine ShowWashDishEnding();
    std::string ExitStep() const override { return std::string(EnumName(gameState)); }

    /// Moves `moveTarget` towards where the finger meets something tagged `targetTag`.
    void TryMoveSinkHead(Vec2 screenPosition, const Ref<SceneObject>& moveTarget, std::string_view targetTag);
    Routine MoveSmoothly(Vec3 destination, Ref<SceneObject> moveableObj);
    void ScrubStep();
    void NextDish(bool isNeedTableware);

    void PlayLoop(std::string_view name);
    void ControlLoop(std::string_view name, float volume);
    void StopLoop(std::string_view name);

    Ref<NPCCharacterController> characterController;
    float sinkHeadSpeed = 8;
    Ref<VCameraWashDishManager> vCamManager;
    Ref<SinkHeadManager> sinkHeadMgr;
    Ref<BrushingToolManager> brushingToolMgr;
    Ref<SceneObject> brushingBubbleParticle;
    Ref<SceneObject> gameUIObj;
    Ref<SceneObject> fingerGuide;
    /// Scrubbing this long soaps a dish.
    float brushingSeconds = 3;
    /// The pause after the closing line, before the praise.
    float endingPauseSeconds = 0.5f;

    bool isEnding = false;
};

}  // namespace mibbo::games::dishwashing
