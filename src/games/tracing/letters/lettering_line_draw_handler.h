#pragma once

// The judge of a letter drawn with the finger: a trail of dots follows the finger over the letter from each
// stroke's next point, the stroke starts over when the finger leaves the letter or skips a point, and at the
// letter's last point come the ending and the stored progress. Every touch that begins starts the trail
// where it is, so that nothing is drawn from where an earlier one ended.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace mibbo {
class Camera;
}

namespace mibbo::games::letters {

class CursorMoveHandler;
class LetterUIManager;
class LetteringGameMaster;

/// One drawn stroke line: the dots' colour and the points laid so far.
class LineStrokeAttribute final : public Component {
public:
    static void Describe(Fields<LineStrokeAttribute>& fields);

    void SetLineColor(int index);
    void SetRandomColor() {}
    int NumberOfPoints() const { return numberOfPoints; }
    const std::vector<Vec3>& Points() const { return points; }
    void Add(Vec3 point);

    std::vector<Color> colors;
    Color material{1, 1, 1, 1};

private:
    int numberOfPoints = 0;
    std::vector<Vec3> points;
};

class LetteringLineDrawHandler final : public Component {
public:
    static void Describe(Fields<LetteringLineDrawHandler>& fields);

    /// One step of a touch on what it hit: its begin, or a move.
    void TouchLetterHandle(SceneObject& hit, bool began, Vec3 fingerPoint);
    void ResetGame();
    int DrawLineIndex() const { return drawLineIndex; }
    int ColliderIndex() const { return colliderIndex; }
    bool ClickStarted() const { return clickStarted; }
    int Dots() const { return static_cast<int>(lineList.size()); }

    Ref<SceneObject> gameManager;
    Asset<Template> lineStrokeTemplate;
    Asset<Template> circlePointTemplate;
    int colorIndex = 0;
    /// Where the cursor picture stands at each stroke's start; filled from the strokes when empty.
    std::vector<Vec3> initPos;
    Ref<CursorMoveHandler> cursorMoveHandler;
    /// Of the world, between two dots of the trail.
    float dotSpacing = 0.05f;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Begin(SceneObject& hit, Vec3 fingerPoint);
    void Move(SceneObject& hit, Vec3 fingerPoint);
    void DrawTo(Vec3 point);
    SceneObject& InstantiateCirclePoint(Vec3 position, SceneObject& parent);

    Ref<LetteringGameMaster> gameMaster;
    Ref<LetterUIManager> letterUIManager;
    Ref<Camera> mainCamera;
    Vec3 previousPos{0};
    Vec3 currentPos{0};
    Ref<SceneObject> currentLineStroke;
    bool clickStarted = false;
    int colliderIndex = 0;
    int drawLineIndex = 0;
    std::vector<Ref<SceneObject>> lineList;
    std::vector<Ref<SceneObject>> tracingPointList;
    bool isTouching = false;
    int lineCircleSortingOrder = 12;

    friend class CursorMoveHandler;
};

/// The picture that follows the finger while a finger-drawn stroke grows.
class CursorMoveHandler final : public Component {
public:
    static void Describe(Fields<CursorMoveHandler>& fields);

    void reArrangedCursorPosition(Vec3 position);

    Ref<SceneObject> cursorClicker;
    Ref<LetteringLineDrawHandler> lineDrawHandler;

private:
    void OnUpdate() override;
    bool isClicked = false;
};

}  // namespace mibbo::games::letters
