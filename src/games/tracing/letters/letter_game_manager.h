#pragma once

// Judges the cursor that the child drags along a letter's strokes. Only the current stroke's points count,
// its next one first, so where strokes cross, a later stroke's point is neither taken early nor able to end
// the letter.

#include <vector>

#include "games/tracing/letters/tracing_point.h"

namespace mibbo {
class Camera;
}

namespace mibbo::games::letters {

class LetterManager;
class LetterUIManager;
class LetteringGameMaster;

class LetterGameManager final : public Component {
public:
    static void Describe(Fields<LetterGameManager>& fields);

    /// Called by the letter manager as the letter is made.
    void SetHandGuide(Ref<SceneObject> hand);

    bool IsStartPoint() const { return order == colliderIndex + 1; }
    bool IsMovePoint() const { return order == colliderIndex; }
    bool IsValidStartPoint() const;
    bool IsCurrentLineValid() const;
    bool IsDragging() const { return isDragging; }
    int CurrentLineDrawIndex() const { return currentLineDrawIndex; }
    int ColliderIndex() const { return colliderIndex; }

    Ref<LetteringGameMaster> gameMaster;
    Ref<SceneObject> cursor;
    std::vector<TracingPointList> colliders;
    bool sequentialTracingTest = false;
    Vec3 car_guideOffset{1.5f, -1.5f, 1};
    Vec3 firework_guideOffset{1, -1.5f, 1};
    Vec3 bubble_guideOffset{0.9f, -1, 1};
    Vec3 flower_guideOffset{3, -1.5f, 1};
    float guide_interval = 3;
    /// Of the cursor's own units, for a cursor without a collider of its own.
    float cursorRadius = 250;
    /// In world units, around the cursor.
    float touchRadius = 0.5f;

private:
    void OnStart() override;
    void OnUpdate() override;

    void HandleCursorDrag();
    void StartDrag(Vec3 pointer);
    void DragCursor(Vec3 pointer);
    void EndDrag();
    void CheckCursorCollision();
    void ProcessTracingPointCollision(TracingPoint& point);
    void ProcessStartPoint(TracingPoint& point);
    void CompleteCurrentLine(TracingPoint& point);
    void FinishGame(TracingPoint& point);
    void ResetCursorToLatestTracingPoint();
    bool IsCurrentlyOnCorrectTracingPoint() const;
    void HandleSequentialTracing();
    void DisableTracingPointVisuals(SceneObject& point);
    void HideTracingGuideHand();
    void UpdateGuideHand();
    /// The current stroke's point under the cursor, its next one first.
    TracingPoint* CurrentStrokePointUnderCursor() const;
    const std::vector<Ref<Collider2D>>& CurrentLine() const {
        return colliders[currentLineDrawIndex].tracingPoints;
    }
    Vec3 PointerWorld() const;

    int currentLineDrawIndex = 0;
    int order = 0;
    int colliderIndex = 0;
    bool isGoal = false;
    bool isFinishGame = false;
    Ref<LetterUIManager> letterUIMgr;
    bool isFirstTouch = true;
    bool isDragging = false;
    Vec3 dragOffset{0};
    Ref<LetterManager> letterManager;
    Ref<Camera> mainCamera;
    Ref<SceneObject> tracing_guide_hand;
    Vec3 guideOffset{0};
    float guide_timer = 0;
};

}  // namespace mibbo::games::letters
