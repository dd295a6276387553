/*
 * Turns touches into two actions, a timed press on the toothpaste and the dragging of the brush. A
 * new touch returns a shown brush to its resting place and notes how far the finger is from it;
 * each move that hits the brushing layers sends it gliding after the finger, and the release puts
 * it back. A press is timed from TouchBegan, and TouchHeld or TouchEnded closes it through
 * EndPress, whichever comes first.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/care/brushing/brush_game_manager.h"
#include "games/care/brushing/mibbo_face_controller.h"
#include "games/care/brushing/tooth_paste_manager.h"
#include "shell/games/tools/glide.h"

namespace mibbo::games::brushing {

using namespace BrushAnimationParameter;

void BrushGameManager::TouchBegan(const Touch& touch) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenToRay(touch.position));
    if (IsBrushShown()) {
        isBrushMoving = false;
        // The brush must be at rest before the offset is taken, as both the offset and
        // FingerPoint's depth are read from where it stands.
        PutBrushBack();
        grabOffset = brushTool->Position() - FingerPoint(touch.position);
    }
    if (isOnceToothPaste && !isToothPasteEnd && hit && hit->Object().Tag() == InteractiveObjTag &&
        hit->Object().Name() == ToothBrushObjName) {
        startTime = Time::Now();
        // Stays true while a press is being timed, until EndPress.
        isToothPasteEnd = true;
        toothPasteFingerGuide->SetActive(false);
        toothPasteMgr->TriggerZuvAnimation(ToothPasteTouchTrigger);
    }
}

void BrushGameManager::TouchMoved(const Touch& touch) {
    if (!IsBrushShown()) return;
    if (toothBrushGuide) toothBrushGuide->SetActive(false);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const std::optional<RayHit> hit =
        Physics::Raycast(camera->ScreenToRay(touch.position), 100, QueryFilter{.layers = brushMoveLayerMask});
    if (hit) {
        isBrushMoving = true;
        // Each moved frame starts a glide of its own, which runs beside those still under way.
        std::erase_if(glides, [](const RoutineHandle& glide) { return !glide.IsRunning(); });
        glides.push_back(StartRoutine(shell::Glide(brushTool, hit->point + grabOffset, brushMoveSpeed)));
        if (!sounds.IsLooping(BrushGameSoundData::BRUSH)) sounds.StartLoop(BrushGameSoundData::BRUSH);
        SetBrushingVolume(1);
    } else {
        // Off the brushing layers the loop runs on unheard, so the sound comes back without
        // starting over.
        SetBrushingVolume(0);
    }
    const Vec3 local = brushTool->LocalPosition();
    // The brush's local z runs across the face, so z goes in as `x`.
    if (mibboFaceController) mibboFaceController->ObserveBrushPosition(local.z, local.y);
}

void BrushGameManager::TouchHeld() {
    if (!isToothPasteEnd) return;
    elapsedTime = static_cast<float>(Time::Now() - startTime);
    // Held past the longest right press, it is too long whatever follows, and is judged at once.
    if (elapsedTime > ProperBrushPasteTime + BrushPasteTimeOffset) EndPress();
}

// Once TouchHeld has ended a press the flag is down, so the release that follows does not judge it
// again.
void BrushGameManager::TouchEnded() {
    if (isToothPasteEnd) {
        elapsedTime = static_cast<float>(Time::Now() - startTime);
        Log::Info("[BrushGame] toothpaste pressed for {:.2f} s", elapsedTime);
        EndPress();
        return;
    }
    if (IsBrushShown()) PutBrushBack();
    isBrushMoving = false;
    SetBrushingVolume(0);
}

// Both callers set elapsedTime first. With isOnceToothPaste cleared, TouchBegan times no further
// press until it is set again.
void BrushGameManager::EndPress() {
    isToothPasteEnd = false;
    isOnceToothPaste = false;
    toothPasteGuide->SetActive(false);
    toothPasteMgr->StopToothPasteScaleUp();
    StartRoutine(JudgePress());
}

void BrushGameManager::PutBrushBack() {
    // A glide still running would carry the brush off again.
    for (const RoutineHandle& glide : glides) glide.Stop();
    glides.clear();
    brushTool->SetPosition(_beforePosition);
}

// The world point under the finger, at the brush's own depth from the camera. It needs a main
// camera, which TouchBegan has checked.
Vec3 BrushGameManager::FingerPoint(Vec2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    const float depth = camera->WorldToScreen(brushTool->Position()).z;
    return camera->ScreenToWorld(Vec3(screenPoint, depth));
}

}  // namespace mibbo::games::brushing
