/*
 * Turns a single touch into a trail of dots and judges it by the letter's ordered points. Each
 * frame the first collider under the finger goes to Begin or Move: Begin opens the trail on a
 * point, and Move checks what was hit before it draws up to the finger. colliderIndex counts the
 * points passed in the present stroke and drawLineIndex the strokes done; a goal point clears the
 * first and raises the second, while a reset clears only the first. The cursor picture reads the
 * same touch state to follow the finger.
 */
#include "games/tracing/letters/lettering_line_draw_handler.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/flat/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointers.h"
#include "games/tracing/letters/letter_manager.h"
#include "games/tracing/letters/letter_ui_manager.h"
#include "games/tracing/letters/lettering_game_master.h"
#include "games/tracing/letters/letters_names.h"
#include "games/tracing/letters/tracing_point.h"

namespace mibbo::games::letters {

MIBBO_REGISTER(LineStrokeAttribute);
MIBBO_REGISTER(LetteringLineDrawHandler);
MIBBO_REGISTER(CursorMoveHandler);

void LineStrokeAttribute::Describe(Fields<LineStrokeAttribute>& fields) {
    fields("colors", &LineStrokeAttribute::colors);
}

// The index is clamped to the list: with three colours, 7 takes the last and -1 the first. An
// empty list leaves the colour as it was. DrawTo copies the colour to each new dot.
void LineStrokeAttribute::SetLineColor(int index) {
    if (colors.empty()) return;
    material = colors[std::min(static_cast<std::size_t>(std::max(index, 0)), colors.size() - 1)];
}

// The only place where points are added, which keeps the counter equal to the list's size.
void LineStrokeAttribute::Add(Vec3 point) {
    points.push_back(point);
    ++numberOfPoints;
}

void LetteringLineDrawHandler::Describe(Fields<LetteringLineDrawHandler>& fields) {
    fields("gameManager", &LetteringLineDrawHandler::gameManager).Required();
    fields("lineStrokeTemplate", &LetteringLineDrawHandler::lineStrokeTemplate).Required();
    fields("circlePointTemplate", &LetteringLineDrawHandler::circlePointTemplate).Required();
    fields("colorIndex", &LetteringLineDrawHandler::colorIndex);
    fields("initPos", &LetteringLineDrawHandler::initPos);
    fields("cursorMoveHandler", &LetteringLineDrawHandler::cursorMoveHandler);
    fields("dotSpacing", &LetteringLineDrawHandler::dotSpacing);
}

void LetteringLineDrawHandler::OnStart() {
    gameMaster = gameManager->Get<LetteringGameMaster>();
    letterUIManager = Object().Get<LetterUIManager>();
    mainCamera = Camera::Main();
}

void LetteringLineDrawHandler::OnUpdate() {
    // With a second finger down the trail pauses, as it would be unclear which one draws.
    if (!mainCamera || Input::TouchCount() != 1) return;
    const Touch& touch = Input::GetTouch(0);
    Vec3 point = mainCamera->ScreenToWorld({touch.position, 0});
    point.z = 0;
    const std::vector<Ref<Collider2D>> hits = Physics2D::OverlapPoint(Vec2(point));
    if (hits.empty() || Pointers::IsOverInterface(touch.finger)) return;
    SceneObject& hit = hits.front()->Object();
    if (touch.phase == TouchPhase::Began) {
        isTouching = true;
        // A touch that begins is passed on whatever it hits, but moves count only after one has
        // begun on a tracing point.
        TouchLetterHandle(hit, true, point);
    } else if (touch.phase == TouchPhase::Moved && clickStarted) {
        isTouching = true;
        TouchLetterHandle(hit, false, point);
    } else if (touch.phase == TouchPhase::Ended) {
        isTouching = false;
    }
}

void LetteringLineDrawHandler::TouchLetterHandle(SceneObject& hit, bool began, Vec3 fingerPoint) {
    if (began) return Begin(hit, fingerPoint);
    Move(hit, fingerPoint);
}

void LetteringLineDrawHandler::Begin(SceneObject& hit, Vec3 fingerPoint) {
    // Wherever it begins, the trail goes on from here and not from where the last touch left it.
    previousPos = {fingerPoint.x, fingerPoint.y, 0};
    const TracingPoint* point = hit.Tag() == TracingPointTag ? hit.Find<TracingPoint>() : nullptr;
    if (!point) return;
    // The stroke object is made on the point that is next in order, and only while there is none;
    // later touches add their dots to the same one.
    if (point->order == colliderIndex + 1 && !currentLineStroke) {
        SceneObject& stroke = lineStrokeTemplate->Instantiate(&Object());
        stroke.SetLocalScale(Vec3{1});
        if (LineStrokeAttribute* attribute = stroke.Find<LineStrokeAttribute>())
            attribute->SetLineColor(colorIndex);
        currentLineStroke = &stroke;
    }
    clickStarted = true;
}

void LetteringLineDrawHandler::Move(SceneObject& hit, Vec3 fingerPoint) {
    // The finger has left the letter. This returns before DrawTo, so no dot is laid on the
    // background.
    if (hit.Tag() == BackgroundTag) {
        clickStarted = false;
        Log::Info("Reset Background");
        return ResetGame();
    }
    // A point shows by its own picture or, as a star does, by a part of it.
    if (hit.Tag() == TracingPointTag) {
        hit.Visit(Inactive::Include, [](SceneObject& part) {
            if (SpriteRenderer* sprite = part.Find<SpriteRenderer>()) sprite->SetEnabled(false);
        });
    }
    TracingPoint* point = hit.Tag() == TracingPointTag ? hit.Find<TracingPoint>() : nullptr;
    if (point) {
        // Points of order -1 lie outside the sequence: they are noted for the end of the stroke
        // but do not advance it. One may be noted several times while the finger moves over it.
        if (point->order == -1) {
            tracingPointList.emplace_back(&hit);
        } else if (point->order == colliderIndex + 1) {
            tracingPointList.emplace_back(&hit);
            ++colliderIndex;
        }
        // Runs after the advance above, so a point just accepted, or still under the finger,
        // equals colliderIndex and passes. With colliderIndex 2, order 3 raises it to 3 and goes
        // on, while order 4, or going back to order 1, starts the stroke over.
        if (point->order != -1 && point->order != colliderIndex) {
            Log::Info("colliderIndex {} order {}", colliderIndex, point->order);
            return ResetGame();
        }
    }
    DrawTo({fingerPoint.x, fingerPoint.y, 0});
    if (!point) return;
    const Ref<LetterManager> letters = LetterManager::Find();
    if (point->isGoaled) {
        // The stroke is complete. The count of points returns to 0, so the next stroke's points
        // start again at order 1.
        Log::Info("END");
        if (letters) letters->PlayAudio(LetterSounds::StrokeDone);
        colliderIndex = 0;
        ++drawLineIndex;
        point->startGuideEvent.Emit();
        // Cleared so that moving over the same point again does not end another stroke.
        point->isGoaled = false;
        // Passed points marked for it lose their colliders only now; until the goal is reached, a
        // reset stroke still needs them.
        for (const Ref<SceneObject>& passed : tracingPointList) {
            const TracingPoint* tracing = passed ? passed->Find<TracingPoint>() : nullptr;
            if (tracing && tracing->willDisabled) {
                if (Collider2D* collider = passed->Find<Collider2D>()) collider->SetEnabled(false);
            }
        }
        tracingPointList.clear();
        // Only the references are dropped, not the dots. The finished stroke therefore stays
        // visible when a later reset destroys what the list holds.
        lineList.clear();
        clickStarted = false;
        // Dots of the next stroke are drawn above those of this one.
        ++lineCircleSortingOrder;
    }
    // Tested apart from the goal, so the letter's last point can end both its stroke and the
    // letter. Progress is saved even without a game master, when no ending plays.
    if (point->isFinishGame) {
        Log::Info("Finish the Game");
        if (letters) letters->PlayAudio(LetterSounds::LetterDone);
        drawLineIndex = 0;
        if (letterUIManager) letterUIManager->DisableCursor();
        if (!gameMaster) Log::Warning("Game Master is null");
        if (gameMaster) gameMaster->GameEnd(true);
        if (letters) letters->SaveCompleteGameInfo();
        point->isFinishGame = false;
    }
}

void LetteringLineDrawHandler::DrawTo(Vec3 point) {
    currentPos = point;
    // Needs a dotSpacing above zero, as the distance is divided by it.
    const float distance = glm::distance(previousPos, currentPos);
    if (distance > 0 && currentLineStroke) {
        LineStrokeAttribute* attribute = currentLineStroke->Find<LineStrokeAttribute>();
        // Rounds up, so that gaps never grow wider than the spacing: 0.12 at a spacing of 0.05
        // gives three dots 0.04 apart. The small amount taken off keeps a rounding error at an
        // exact 0.10 from making three dots out of two.
        const int count = static_cast<int>(std::ceil(distance / dotSpacing - 1e-4f));
        // Starts at 1 because the previous position belongs to the step before; the last dot falls
        // on the finger.
        for (int dot = 1; dot <= count; ++dot) {
            const Vec3 at =
                glm::mix(previousPos, currentPos, static_cast<float>(dot) / static_cast<float>(count));
            SceneObject& made = InstantiateCirclePoint(at, *currentLineStroke);
            if (SpriteRenderer* sprite = made.Find<SpriteRenderer>()) {
                if (attribute) sprite->material.color = attribute->material;
                sprite->order = lineCircleSortingOrder;
            }
            lineList.emplace_back(&made);
            if (attribute) attribute->Add(at);
        }
    }
    // Moves on even when nothing was drawn, so a later step does not bridge the gap.
    previousPos = currentPos;
}

SceneObject& LetteringLineDrawHandler::InstantiateCirclePoint(Vec3 position, SceneObject& parent) {
    SceneObject& dot = circlePointTemplate->Instantiate(&parent);
    // Placed in world space but at the stroke's depth, since the finger's point was flattened to
    // zero.
    dot.SetPosition({position.x, position.y, parent.Position().z});
    return dot;
}

// Starts the present stroke over: drawLineIndex stays, so the cursor and the guide dots return to
// this stroke and the finished ones remain.
void LetteringLineDrawHandler::ResetGame() {
    Log::Info("RESET");
    clickStarted = false;
    colliderIndex = 0;
    if (cursorMoveHandler && drawLineIndex < static_cast<int>(initPos.size()))
        cursorMoveHandler->reArrangedCursorPosition(initPos[drawLineIndex]);
    for (const Ref<SceneObject>& dot : lineList) {
        // The references may already be empty, as dots destroyed by an earlier reset can still be
        // listed.
        if (dot) dot->Destroy();
    }
    if (letterUIManager) letterUIManager->RestartGuidePoints(drawLineIndex);
}

void CursorMoveHandler::Describe(Fields<CursorMoveHandler>& fields) {
    fields("cursorClicker", &CursorMoveHandler::cursorClicker).Required();
    fields("lineDrawHandler", &CursorMoveHandler::lineDrawHandler).Required();
}

void CursorMoveHandler::reArrangedCursorPosition(Vec3 position) {
    // Keeps the picture at its new place until another touch begins; otherwise the next update
    // could pull it back to the finger.
    isClicked = false;
    cursorClicker->SetLocalPosition({position.x, position.y, cursorClicker->LocalPosition().z});
}

void CursorMoveHandler::OnUpdate() {
    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) isClicked = true;
    if (!isClicked || !lineDrawHandler || !lineDrawHandler->mainCamera) return;
    const Vec2 screen = Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::PointerPosition();
    const Vec3 world = lineDrawHandler->mainCamera->ScreenToWorld({screen, 0});
    const std::vector<Ref<Collider2D>> hits = Physics2D::OverlapPoint(Vec2(world));
    // Over the background the picture stays where it last was on the letter.
    if (!hits.empty() && hits.front()->Object().Tag() == BackgroundTag) return;
    if (lineDrawHandler->clickStarted && lineDrawHandler->isTouching)
        cursorClicker->SetPosition({world.x, world.y, cursorClicker->Position().z});
}

}  // namespace mibbo::games::letters
