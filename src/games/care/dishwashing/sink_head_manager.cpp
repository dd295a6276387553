/*
 * Turns a one-finger drag into movement of the faucet head, and keeps the water effect, its sound
 * and the hose in step with it. OnFixedStep reads the touch and the game's step, TryMoveSinkHead
 * casts a ray from the finger and starts a glide to the hit point, and OnLateUpdate redraws the
 * hose from wherever the head then is. The static flag isStartWashingWithSink tells other classes
 * whether a drag is washing at the moment.
 */
#include "games/care/dishwashing/sink_head_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/care/dishwashing/wash_dish_game_manager.h"
#include "games/care/dishwashing/wash_dish_names.h"
#include "shell/games/tools/glide.h"

namespace mibbo::games::dishwashing {

MIBBO_REGISTER(SinkHeadManager);

void SinkHeadManager::Describe(Fields<SinkHeadManager>& fields) {
    fields("moveableSinkHead", &SinkHeadManager::moveableSinkHead).Required();
    fields("sinkHeadMoveable", &SinkHeadManager::sinkHeadMoveable).Required();
    fields("waterArea", &SinkHeadManager::waterArea).Required();
    fields("sinkHeadSpeed", &SinkHeadManager::sinkHeadSpeed);
    fields("sinkWaterParticleSystem", &SinkHeadManager::sinkWaterParticleSystem).Required();
    fields("hose", &SinkHeadManager::hose).Required();
    fields("hoseAttach", &SinkHeadManager::hoseAttach);
    fields("hoseSag", &SinkHeadManager::hoseSag);
    fields("hosePoints", &SinkHeadManager::hosePoints);
}

void SinkHeadManager::Check() const {
    if (!waterArea->Get<Collider>()) throw DataError("waterArea needs a collider");
    if (waterArea->Name() != InteracteObjName) throw DataError("waterArea must be named WaterArea");
    if (sinkHeadSpeed <= 0) throw DataError("sinkHeadSpeed must be above 0, or the head never arrives");
    // OnCreate reads the first hose point, and LayHose divides by hosePoints - 1, so an empty hose
    // or a single point cannot work.
    if (hose->points.empty() || hosePoints < 2)
        throw DataError("hose needs its tap's point, and hosePoints 2 or more");
}

void SinkHeadManager::OnCreate() {
    // The flag is static and outlives the component, so a new game has to clear what the last one
    // left.
    isStartWashingWithSink = false;
    waterAreaCollider = waterArea->Get<Collider>();
    startPosition = moveableSinkHead->Position();
    // The tap's end is saved before LayHose overwrites the points.
    hoseStart = hose->points.front();
    isBlock = false;
    LayHose();
}

void SinkHeadManager::OnFixedStep() {
    const Ref<WashDishGameManager> game = WashDishGameManager::Instance();
    if (isBlock || !game) return;
    const WashDishGameStep step = game->gameStep;
    // Water runs in STEP2 and STEP4 alone; in the other steps a drag does not move the head.
    const bool running = step == WashDishGameStep::STEP2 || step == WashDishGameStep::STEP4;

    if (Input::TouchCount() == 1) {
        const Touch& touch = Input::GetTouch(0);
        // A finger that rests, lands or lifts does not count as washing, so the flag drops until
        // it moves again.
        if (touch.phase != TouchPhase::Moved) {
            isStartWashingWithSink = false;
        } else if (running) {
            // isTouchFirst is cleared after the first drag in a water step and is not set again
            // here, so the faucet sound plays at most once for this component.
            if (step == WashDishGameStep::STEP2 && isTouchFirst)
                game->sounds.Play(WashDishSoundDataManager::FAUCET);
            TryMoveSinkHead(touch.position, InteractiveObjTAG);
            isTouchFirst = false;
        }
    } else if (running) {
        // A second finger stops the water, though it still counts as running until one finger is left.
        sinkWaterParticleSystem->Stop();
        game->ControlWaterSound(0);
    }
}

void SinkHeadManager::TryMoveSinkHead(Vec2 screenPosition, std::string_view targetTag) {
    if (!moveableSinkHead || !moveableSinkHead->IsActive()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenToRay(screenPosition));
    // A ray that hits nothing leaves the washing flag as it was, while a hit on an object with
    // another tag clears it.
    if (!hit) return;

    if (hit->Object().Tag() != targetTag) {
        isStartWashingWithSink = false;
        return;
    }
    // Used without a null check, so callers must make sure that the game exists, as OnFixedStep
    // does.
    const Ref<WashDishGameManager> game = WashDishGameManager::Instance();
    game->DisabledFingerGuide();
    game->PlayWaterLoop();
    isStartWashingWithSink = true;
    if (!sinkWaterParticleSystem->IsPlaying()) sinkWaterParticleSystem->Play();
    StartRoutine(MoveSmoothly(hit->point, moveableSinkHead));
}

Routine SinkHeadManager::MoveSmoothly(Vec3 destination, Ref<SceneObject> moveableObj) {
    // The head keeps its own height over the sink, whatever the finger points at.
    destination.y = startPosition.y;
    return shell::Glide(std::move(moveableObj), destination, sinkHeadSpeed);
}

void SinkHeadManager::ActivateSinkHeadMoveableSpace(bool isActive) {
    sinkHeadMoveable->SetActive(isActive);
    // The glides are stopped before the head is put back, and before the new weight routine
    // starts, which StopAllRoutines would otherwise end as well.
    if (!isActive) {
        // No glide that is still under way may carry it off again.
        StopAllRoutines();
        moveableSinkHead->SetPosition(startPosition);
    }
    StartRoutine(ChangeRiggingWeight(isActive ? 1.f : 0.f));
}

Routine SinkHeadManager::ChangeRiggingWeight(float weight) {
    co_await EndOfFrame{};
    sinkHeadRig = weight;
}

// Switching the area on does not start the water; that waits for the next drag. Switching it off
// also stops the loop and the spray.
void SinkHeadManager::ActivateWaterArea(bool isActive) {
    if (!isActive) StopWaterSound();
    waterArea->SetActive(isActive);
}

void SinkHeadManager::StopWaterSound() {
    if (const Ref<WashDishGameManager> game = WashDishGameManager::Instance()) game->StopWaterLoop();
    sinkWaterParticleSystem->Stop();
}

void SinkHeadManager::SetColliderTrigger(bool trigger) {
    waterAreaCollider->isTrigger = trigger;
}

void SinkHeadManager::OnLateUpdate() {
    LayHose();
}

void SinkHeadManager::LayHose() {
    // The attach point goes through world space into the hose's own space, where its points are
    // kept.
    const Vec3 end = hose->Object().ToLocal(moveableSinkHead->ToWorld(hoseAttach));
    // The sag grows with the distance up to 1. With hoseSag 0.35, full weight and a reach of 0.5,
    // the bend lies 0.175 below the midpoint, and the middle of the curve hangs half of that,
    // 0.0875.
    const float reach = glm::length(end - hoseStart);
    // At rest the hose runs straight up into the spout; pulled out, it hangs in a curve.
    const Vec3 bend =
        glm::mix(hoseStart, end, 0.5f) - Vec3{0, hoseSag * sinkHeadRig * std::min(reach, 1.f), 0};
    hose->points.resize(hosePoints);
    for (int i = 0; i < hosePoints; ++i) {
        // Runs from 0 to 1 inclusive, so the first point stays on the tap and the last on the
        // head. The nested mixes form a quadratic Bezier curve with `bend` as its control point.
        const float t = static_cast<float>(i) / static_cast<float>(hosePoints - 1);
        hose->points[i] = glm::mix(glm::mix(hoseStart, bend, t), glm::mix(bend, end, t), t);
    }
}

}  // namespace mibbo::games::dishwashing
