/*
 * Turns touch into scrubbing on the fixed step and notices when the soap has been rinsed off. In
 * STEP3 a single moving finger drags the sponge and the bubbles and builds up brushingTime; past
 * brushingSeconds the dish gets its clean texture, the water areas come on and STEP4 begins. STEP4
 * ends when the brushing tool gives its signal, and STEP5 sends the dish flying.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/care/dishwashing/wash_dish_game_manager.h"
#include "games/care/dishwashing/wash_dish_plate_control.h"
#include "shell/games/tools/glide.h"

namespace mibbo::games::dishwashing {

void WashDishGameManager::OnFixedStep() {
    if (gameStep == WashDishGameStep::STEP3) ScrubStep();
    // Leaving STEP4 here makes the branch run once a dish; otherwise the next fixed step would
    // start the flight again.
    if (gameStep == WashDishGameStep::STEP4 && brushingToolMgr->IsActivateBrushingParticle()) {
        sinkHeadMgr->StopWaterSound();
        gameStep = WashDishGameStep::STEP5;
        MoveWashedPlate();
    }
}

void WashDishGameManager::ScrubStep() {
    if (Input::TouchCount() != 1) {
        // The loop runs on silently, so that scrubbing again takes up where it was.
        ControlBubbleSound(0);
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase != TouchPhase::Moved) return;

    TryMoveSinkHead(touch.position, brushingToolMgr->brushingTool, SpoingeMovingObjTAG);
    TryMoveSinkHead(touch.position, brushingBubbleParticle, DishInteractiveObjTAG);
    PlayBubbleLoop();
    // Only steps with a moving finger reach this line, so a resting finger adds no time.
    brushingTime += Time::kFixedSeconds;
    if (brushingTime <= brushingSeconds) return;

    StopBubbleLoop();
    sinkHeadMgr->ActivateWaterArea(true);
    sinkHeadMgr->ActivateSinkHeadMoveableSpace(true);
    brushingToolMgr->ActivateBrushingTool(false);
    WashDishPlateControl::Instance()->ChangeCleanTexture();
    ChangeDishWashState();
    gameStep = WashDishGameStep::STEP4;
}

void WashDishGameManager::TryMoveSinkHead(Vec2 screenPosition, const Ref<SceneObject>& moveTarget,
                                          std::string_view targetTag) {
    if (!isStartWashDishGame || !moveTarget || !moveTarget->IsActive()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Looks through all the hits, so a tagged surface counts even behind something else.
    for (const RayHit& hit : Physics::RaycastAll(camera->ScreenToRay(screenPosition))) {
        if (hit.Object().Tag() == targetTag) StartRoutine(MoveSmoothly(hit.point, moveTarget));
    }
}

Routine WashDishGameManager::MoveSmoothly(Vec3 destination, Ref<SceneObject> moveableObj) {
    return shell::Glide(std::move(moveableObj), destination, sinkHeadSpeed);
}

}  // namespace mibbo::games::dishwashing
