/*
 * Draws in two independent ways: by stamping copies of a fill template at the pointer, and by
 * building line renderers point by point. createLine opens a line, which connectLine extends until
 * ClearCurrentLine or ClearAllLine lets go of it. Both ways take their colour from `materials` at
 * `matIndex`; an index out of range leaves the colour untouched. Other code gets the component
 * through Instance, which is empty until OnCreate has run.
 */
#include "games/tracing/shapes/tracing_draw_manager.h"

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"

namespace mibbo::games::shapes {

namespace {

// A static inside a function is built on first use, so it doesn't depend on the order of static
// initialisation across files.
Ref<TracingDrawManager>& Current() {
    static Ref<TracingDrawManager> current;
    return current;
}

/// Closer than this to the stamp before, in the world's units, a stamp adds nothing.
constexpr float kSameSpot = 0.04f;

}  // namespace

MIBBO_REGISTER(TracingDrawManager);

void TracingDrawManager::Describe(Fields<TracingDrawManager>& fields) {
    fields("materials", &TracingDrawManager::materials);
    fields("linewidth", &TracingDrawManager::linewidth);
    fields("lineSortingOrder", &TracingDrawManager::lineSortingOrder);
    fields("fillImage", &TracingDrawManager::fillImage).Required();
}

Ref<TracingDrawManager> TracingDrawManager::Instance() {
    return Current();
}

void TracingDrawManager::OnCreate() {
    Current() = this;
}

// A stamp comes in every frame of a drag, even at rest, so one on the spot of the one before is left out.
void TracingDrawManager::DrawLine(SceneObject& fillParent) {
    // Looked up whenever the reference is empty, for instance if a call comes before OnStart.
    if (!mainCam) mainCam = Camera::Main();
    const Vec2 screen = Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::PointerPosition();
    Vec3 point = mainCam->ScreenToWorld({screen, 0});
    point.z = fillParent.Position().z;
    // The parent is compared too, so the first stamp under a new parent is kept even on the old
    // spot. A move of 0.03 is dropped, but lastStamp stays where it was, so slow moves add up
    // until they reach 0.04.
    if (lastStamp && lastStamp->Parent() == &fillParent &&
        glm::distance(Vec2(lastStamp->Position()), Vec2(point)) < kSameSpot)
        return;
    SceneObject& stamp = fillImage->Instantiate(&fillParent);
    stamp.SetPosition(point);
    if (SpriteRenderer* sprite = stamp.Find<SpriteRenderer>()) {
        if (matIndex >= 0 && matIndex < static_cast<int>(materials.size()))
            sprite->material.color = materials[matIndex];
    }
    lastStamp = &stamp;
}

void TracingDrawManager::createLine(Vec3 point) {
    positionCount = 2;
    SceneObject& made = SceneObject::Create("Line", &Object());
    made.SetPosition(point);
    curLine = &made.Add<LineRenderer>([&](LineRenderer& line) {
        line.startWidth = line.endWidth = linewidth;
        line.cornerVertices = 10;
        line.capVertices = 10;
        line.alignment = LineRenderer::Alignment::Local;
        if (matIndex >= 0 && matIndex < static_cast<int>(materials.size()))
            line.startColor = line.endColor = materials[matIndex];
        // Both ends start on one spot, which matches the positionCount of 2; the first accepted
        // connectLine adds a third point.
        line.points = {point, point};
        line.order = lineSortingOrder;
    });
    // Keeps the line within reach of ClearAllLine after ClearCurrentLine has let go of curLine.
    listLines.emplace_back(&made);
    PrevPos = point;
}

void TracingDrawManager::connectLine(Vec3 point) {
    // PrevPos moves only with an accepted point, so tiny steps add up here as well. Without an
    // open line the call does nothing.
    if (!curLine || glm::distance(point, PrevPos) < 0.001f) return;
    PrevPos = point;
    ++positionCount;
    curLine->points.push_back(point);
}

// Destroys the freehand lines only; fill stamps aren't in listLines and stay under their parents.
void TracingDrawManager::ClearAllLine() {
    for (const Ref<SceneObject>& line : listLines) {
        if (line) line->Destroy();
    }
    listLines.clear();
    curLine = nullptr;
}

}  // namespace mibbo::games::shapes
