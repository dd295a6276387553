/*
 * Follows the child's finger with the cursor and checks off a letter's points stroke by stroke.
 * Each frame a single touch starts, moves or ends a drag; a move looks for a point of the current
 * stroke under the cursor, and reaching the next one advances the stroke, completes it or ends the
 * letter. Progress is held in currentLineDrawIndex, the stroke, and colliderIndex, the number of
 * points taken in it, so the next point is the one whose order is colliderIndex + 1. While nothing
 * is dragged, a timer brings up the guiding hand beside the cursor.
 */
#include "games/tracing/letters/letter_game_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/flat/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "games/tracing/letters/letter_manager.h"
#include "games/tracing/letters/letter_ui_manager.h"
#include "games/tracing/letters/lettering_game_master.h"
#include "games/tracing/letters/letters_names.h"

namespace mibbo::games::letters {

MIBBO_REGISTER(LetterGameManager);

void LetterGameManager::Describe(Fields<LetterGameManager>& fields) {
    fields("gameMaster", &LetterGameManager::gameMaster).Required();
    fields("cursor", &LetterGameManager::cursor).Required();
    fields("colliders", &LetterGameManager::colliders);
    fields("sequentialTracingTest", &LetterGameManager::sequentialTracingTest);
    fields("car_guideOffset", &LetterGameManager::car_guideOffset);
    fields("firework_guideOffset", &LetterGameManager::firework_guideOffset);
    fields("bubble_guideOffset", &LetterGameManager::bubble_guideOffset);
    fields("flower_guideOffset", &LetterGameManager::flower_guideOffset);
    fields("guide_interval", &LetterGameManager::guide_interval);
    fields("cursorRadius", &LetterGameManager::cursorRadius);
    fields("touchRadius", &LetterGameManager::touchRadius);
}

// Chooses the hand's offset by the kind of tracing; with no game master, the car's offset is used.
// The hand starts hidden because UpdateGuideHand counts only while it is.
void LetterGameManager::SetHandGuide(Ref<SceneObject> hand) {
    tracing_guide_hand = std::move(hand);
    switch (gameMaster ? gameMaster->particleTracingType : ParticleTracingType::None) {
        case ParticleTracingType::Firework: guideOffset = firework_guideOffset; break;
        case ParticleTracingType::Bubble: guideOffset = bubble_guideOffset; break;
        case ParticleTracingType::Flower: guideOffset = flower_guideOffset; break;
        default: guideOffset = car_guideOffset; break;
    }
    if (tracing_guide_hand) tracing_guide_hand->SetActive(false);
}

// The points are laid out when the letter is made, so the judge looks at them as it starts.
void LetterGameManager::OnStart() {
    letterUIMgr = Object().Get<LetterUIManager>();
    letterManager = LetterManager::Find();
    mainCamera = Camera::Main();
    // StartDrag needs a collider to tell whether the finger is on the cursor, so a cursor without
    // one gets a circle.
    if (!cursor->Find<Collider2D>()) {
        cursor->Add<CircleCollider2D>([&](CircleCollider2D& circle) {
            circle.radius = cursorRadius;
            circle.isTrigger = true;
        });
    }
    // In sequential mode only the first point of the first stroke starts enabled;
    // HandleSequentialTracing opens the others as the child reaches them.
    if (sequentialTracingTest && !colliders.empty()) {
        const std::vector<Ref<Collider2D>>& first = colliders.front().tracingPoints;
        for (std::size_t at = 1; at < first.size(); ++at) {
            if (first[at]) first[at]->SetEnabled(false);
        }
    }
}

// To be checked before CurrentLine, which indexes colliders without a check. The index runs past
// the end once the last stroke has been completed.
bool LetterGameManager::IsCurrentLineValid() const {
    return currentLineDrawIndex >= 0 && currentLineDrawIndex < static_cast<int>(colliders.size());
}

bool LetterGameManager::IsValidStartPoint() const {
    return IsCurrentLineValid() && colliderIndex < static_cast<int>(CurrentLine().size());
}

void LetterGameManager::OnUpdate() {
    // An open board stops both the drag and the hand's timer.
    if (letterManager && letterManager->IsBoardOpen()) return;
    // Noted before the wait for the start animation, so a lift during the animation counts too.
    // The next grab then plays the tool's sound again.
    if (Input::TouchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Ended) isFirstTouch = true;
    if (!letterUIMgr || !letterUIMgr->GetStartAnimationIsDone()) return;
    HandleCursorDrag();
    UpdateGuideHand();
}

Vec3 LetterGameManager::PointerWorld() const {
    const Vec2 screen = Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::PointerPosition();
    Vec3 world = mainCamera ? mainCamera->ScreenToWorld({screen, 0}) : Vec3{screen, 0};
    // The depth has no effect on the drag: the grip test uses x and y, and DragCursor keeps the
    // cursor's own z.
    world.z = -10;
    return world;
}

void LetterGameManager::HandleCursorDrag() {
    // With a second finger down, the drag neither moves nor ends.
    if (Input::TouchCount() != 1) return;
    const Touch& touch = Input::GetTouch(0);
    const Vec3 pointer = PointerWorld();
    if (touch.phase == TouchPhase::Began) {
        StartDrag(pointer);
    } else if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        DragCursor(pointer);
    } else if (touch.phase == TouchPhase::Ended) {
        // Where the finger lifts counts too: a child lets go on the star as it arrives.
        if (touch.delta != Vec2{0}) DragCursor(pointer);
        EndDrag();
    }
}

void LetterGameManager::StartDrag(Vec3 pointer) {
    const Collider2D* grip = cursor->Find<Collider2D>();
    if (!cursor->IsActive() || !grip || !grip->Contains(Vec2(pointer))) return;
    isDragging = true;
    // Keeps the cursor from jumping to the finger. Gripped at (2, 1) with the cursor at (2.3,
    // 1.1), the offset is (0.3, 0.1), so a finger at (3, 1) puts the cursor at (3.3, 1.1).
    dragOffset = cursor->Position() - pointer;
    if (isFirstTouch) {
        if (letterManager) letterManager->PlayAudio(LetterSounds::ToolAppear);
        isFirstTouch = false;
    }
    HideTracingGuideHand();
}

void LetterGameManager::DragCursor(Vec3 pointer) {
    if (!isDragging) return;
    // The marker leaves as the next stroke is shown, and comes back at that stroke's start.
    if (!cursor->IsActive()) {
        isDragging = false;
        return;
    }
    const Vec3 at = cursor->Position();
    cursor->SetPosition({pointer.x + dragOffset.x, pointer.y + dragOffset.y, at.z});
    CheckCursorCollision();
}

void LetterGameManager::EndDrag() {
    const bool wasDragging = isDragging;
    isDragging = false;
    // A lift that did not end a drag must not move the cursor. FinishGame clears isDragging, so
    // the cursor also stays put when the letter is done.
    if (wasDragging && !IsCurrentlyOnCorrectTracingPoint()) ResetCursorToLatestTracingPoint();
}

// Neighbouring points can lie within touchRadius together, so the search does not stop at the
// first hit. With two points taken and orders 2 and 3 both under the cursor, it returns 3; with no
// next point there, it returns the first of the stroke's points found, or null.
TracingPoint* LetterGameManager::CurrentStrokePointUnderCursor() const {
    if (!IsCurrentLineValid()) return nullptr;
    const std::vector<Ref<Collider2D>>& line = CurrentLine();
    TracingPoint* found = nullptr;
    for (const Ref<Collider2D>& hit : Physics2D::OverlapCircle(Vec2(cursor->Position()), touchRadius)) {
        if (hit->Object().Tag() != TracingPointTag || std::ranges::find(line, hit) == line.end()) continue;
        TracingPoint* point = hit->Object().Find<TracingPoint>();
        if (!point) continue;
        if (point->order == colliderIndex + 1) return point;
        if (!found) found = point;
    }
    return found;
}

void LetterGameManager::CheckCursorCollision() {
    if (TracingPoint* point = CurrentStrokePointUnderCursor()) ProcessTracingPointCollision(*point);
}

// Copies the point's order and flags into the members first, because IsStartPoint and IsMovePoint
// read them. With colliderIndex at 2, a point of order 3 advances the stroke, one of order 2 just
// has its sprites hidden, and one of order 5 does nothing.
void LetterGameManager::ProcessTracingPointCollision(TracingPoint& point) {
    order = point.order;
    isGoal = point.isGoaled;
    isFinishGame = point.isFinishGame;
    if (!IsCurrentLineValid()) return;
    if (IsStartPoint()) {
        ProcessStartPoint(point);
    } else if (IsMovePoint()) {
        DisableTracingPointVisuals(point.Object());
    }
}

void LetterGameManager::ProcessStartPoint(TracingPoint& point) {
    if (!IsValidStartPoint()) return;
    // Relies on the stroke's list being sorted by order: the point of order n sits in slot n - 1.
    const Ref<Collider2D> reached = CurrentLine()[colliderIndex];
    DisableTracingPointVisuals(point.Object());
    if (reached) reached->SetEnabled(false);
    point.collapseEvent.Emit();
    // Must run before colliderIndex moves on, as it takes that index to be the point just reached.
    if (sequentialTracingTest) HandleSequentialTracing();

    // Tested before the goal, so a point marked as both ends the letter.
    if (isFinishGame) {
        FinishGame(point);
    } else if (isGoal) {
        CompleteCurrentLine(point);
    } else {
        ++colliderIndex;
    }
}

// With colliderIndex at 1, the second point has just been reached: slot 2 is enabled and slot 0
// disabled. At the last point there is no next slot to enable.
void LetterGameManager::HandleSequentialTracing() {
    const std::vector<Ref<Collider2D>>& line = CurrentLine();
    const std::size_t next = static_cast<std::size_t>(colliderIndex) + 1;
    if (next < line.size() && line[next]) line[next]->SetEnabled(true);
    if (colliderIndex >= 1 && line[colliderIndex - 1]) line[colliderIndex - 1]->SetEnabled(false);
}

void LetterGameManager::FinishGame(TracingPoint& point) {
    if (letterManager) letterManager->PlayAudio(LetterSounds::LetterDone);
    cursor->SetActive(false);
    gameMaster->GameEnd(true);
    // colliderIndex stays where it is, so this point would still match as the next one. Clearing
    // the flag on the point itself keeps another touch from ending the letter twice.
    point.isFinishGame = false;
    isFinishGame = false;
    isDragging = false;
}

void LetterGameManager::CompleteCurrentLine(TracingPoint& point) {
    if (letterManager) letterManager->PlayAudio(LetterSounds::StrokeDone);
    // Has to come before the stroke index moves, or the next stroke's points would be disabled
    // instead.
    for (const Ref<Collider2D>& collider : CurrentLine()) {
        if (collider) collider->SetEnabled(false);
    }
    colliderIndex = 0;
    ++currentLineDrawIndex;
    point.isGoaled = false;
    isGoal = false;
    // Sent last, so that listeners find the indices already at the start of the next stroke.
    point.startGuideEvent.Emit();
}

// Hides the sprites of the point and everything below it, inactive parts included, but leaves the
// objects active.
void LetterGameManager::DisableTracingPointVisuals(SceneObject& point) {
    point.Visit(Inactive::Include, [](SceneObject& part) {
        if (SpriteRenderer* sprite = part.Find<SpriteRenderer>()) sprite->SetEnabled(false);
    });
}

bool LetterGameManager::IsCurrentlyOnCorrectTracingPoint() const {
    if (!IsValidStartPoint()) return false;
    const TracingPoint* point = CurrentStrokePointUnderCursor();
    // The cursor may rest on the last point taken or on the next one; anywhere else, EndDrag sends
    // it back.
    return point && (point->order == colliderIndex || point->order == colliderIndex + 1);
}

void LetterGameManager::ResetCursorToLatestTracingPoint() {
    if (!IsCurrentLineValid()) return;
    const std::vector<Ref<Collider2D>>& line = CurrentLine();
    if (line.empty() || colliderIndex > static_cast<int>(line.size())) return;
    // With three points taken the cursor returns to slot 2, the third point; with none taken, to
    // the stroke's first point. A colliderIndex equal to the list's size is therefore still in
    // range.
    const Ref<Collider2D>& back = line[colliderIndex > 0 ? colliderIndex - 1 : 0];
    if (!back) return;
    const Vec3 to = back->Object().Position();
    cursor->SetPosition({to.x, to.y, cursor->Position().z});
}

void LetterGameManager::HideTracingGuideHand() {
    if (!tracing_guide_hand || !tracing_guide_hand->IsActiveSelf()) return;
    tracing_guide_hand->SetActive(false);
    guide_timer = 0;
}

// Time counts only while the cursor is shown, nothing is dragged and the hand is hidden; otherwise
// the timer pauses. The hand is placed once, as it appears, and stays until a grab hides it.
void LetterGameManager::UpdateGuideHand() {
    if (isDragging || !tracing_guide_hand || tracing_guide_hand->IsActiveSelf()) return;
    if (!cursor->IsActive()) return;
    guide_timer += Time::Delta();
    if (guide_timer < guide_interval) return;
    tracing_guide_hand->SetPosition(cursor->Position() + guideOffset);
    tracing_guide_hand->SetActive(true);
    guide_timer = 0;
}

}  // namespace mibbo::games::letters
