/*
 * Slides the bar sideways with the finger and rinses the car by counting its passes between two
 * marks. Dragging only sets the position; OnUpdate reads it, and each change of side plays the
 * next animation and the water sound. When the count reaches changesToRinse the step ends at once,
 * while the ending sound and the clear object follow after a delay.
 */
#include "games/care/carwash/tools/toycar_wash_water_bar.h"

#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "games/care/carwash/toycar_wash_game_manager.h"

namespace mibbo::games::carwash {

using namespace ToycarWashGameNames;

MIBBO_REGISTER(ToycarWashWaterBar);

void ToycarWashWaterBar::Describe(Fields<ToycarWashWaterBar>& fields) {
    fields.Inherit<TouchFramework3D>();
    fields("maxHorizontalDistance", &ToycarWashWaterBar::maxHorizontalDistance);
    fields("placedPosition", &ToycarWashWaterBar::placedPosition);
    fields("leftMark", &ToycarWashWaterBar::leftMark);
    fields("rightMark", &ToycarWashWaterBar::rightMark);
    fields("changesToRinse", &ToycarWashWaterBar::changesToRinse);
    fields("clearDelaySeconds", &ToycarWashWaterBar::clearDelaySeconds);
    fields("clear", &ToycarWashWaterBar::clear).Required();
}

void ToycarWashWaterBar::OnCreate() {
    // Saved before the bar is moved to placedPosition, because drags take their height, depth and
    // horizontal limits from this point.
    startPosition = Object().Position();
    Object().SetPosition(placedPosition);
    movingRight = lastMovingRight = true;
}

void ToycarWashWaterBar::TouchBeginCustom() {
    if (!stepDone) TouchFramework3D::TouchBeginCustom();
}

void ToycarWashWaterBar::DragCustom(const Touch& touch) {
    if (stepDone) return;
    if (const std::optional<RayHit> hit = Physics::Raycast(MainCam->ScreenToRay(touch.position))) {
        const float x = glm::clamp(hit->point.x, startPosition.x - maxHorizontalDistance,
                                   startPosition.x + maxHorizontalDistance);
        Object().SetPosition({x, startPosition.y, startPosition.z});
    }
    ToycarWashGameManager& game = *ToycarWashGameManager::Instance();
    game.KeepPlaying(SWIPE);
    game.KeepPlaying(WASHTAND);
}

void ToycarWashWaterBar::OnUpdate() {
    const float x = Object().Position().x;
    // The flag tells which mark was passed last, not which way the bar is heading. Between the
    // marks it keeps its value, so small movements there count nothing. It starts as true, so the
    // first change needs a pass beyond the left mark; left, right, left makes three.
    if (x < leftMark) movingRight = false;
    if (x > rightMark) movingRight = true;
    if (movingRight == lastMovingRight) return;
    lastMovingRight = movingRight;
    OnDirectionChanged(movingRight);
}

void ToycarWashWaterBar::OnDirectionChanged(bool /*direction*/) {
    waterStage += 1;
    Particle();
    // The count only grows, so testing for equality lets the ending start just once, even if more
    // changes follow.
    if (waterStage != changesToRinse) return;
    StartAfter(clearDelaySeconds, [this] {
        ToycarWashGameManager::Instance()->PlaySound(ENDING);
        clear->SetActive(true);
    });
    ToycarWashGameManager::Instance()->NextStepMove();
    stepDone = true;
}

void ToycarWashWaterBar::Particle() {
    ToycarWashGameManager& game = *ToycarWashGameManager::Instance();
    // The stage has already been raised, so the first change plays the clip ending in 1.
    game.playalbeAnim->Play(fmt::format("{}{}", CH_CAR_BUBBLE_OUT_FORMAT, waterStage));
    game.PlaySound(WATER);
}

}  // namespace mibbo::games::carwash
