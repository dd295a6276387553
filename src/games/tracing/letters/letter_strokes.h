#pragma once

// Lays a letter out from its strokes, each a polyline in reference pixels about the letter's middle, written
// as points `[x, y]` and arcs `{arc: [cx, cy, radius, fromDegrees, toDegrees]}` (degrees anticlockwise from
// the right; a second radius, `[cx, cy, rx, ry, from, to]`, makes an oval). From them it makes, as the letter
// is created and before its judge starts:
//
//   - the letter's body, a fat round line through each stroke with a rim and a shine;
//   - evenly spaced tracing points that are also the guide dots, the last of each stroke its star;
//   - a cover spawner at each point, turned along the stroke, which its point's reach spawns;
//   - the ending's spots, one every few points, and the toy car's path through all the strokes;
//
// and hands them to the letter's judge, its dots, its ending and its car.

#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace mibbo::games::letters {

class TracingCarMove;

class LetterStrokes final : public Component {
public:
    static void Describe(Fields<LetterStrokes>& fields);
    void Check() const override;

    /// Every stroke's polyline, points every `pointSpacing` pixels or less, from the stroke's start.
    std::vector<std::vector<Vec2>> Polylines() const;

    Json strokes;
    float pointSpacing = 64;
    /// Every how many points an ending spot stands.
    int spotEvery = 3;
    float bodyWidth = 120;
    float rimWidth = 22;
    Color rimColor{1, 1, 1, 1};
    Color shineColor{1, 1, 1, 0.35f};

    Asset<Template> dotTemplate;
    Asset<Template> starTemplate;
    Asset<Template> coverTemplate;
    Ref<SceneObject> bodyParent;
    Ref<SceneObject> rimParent;
    Ref<SceneObject> pointParent;
    Ref<SceneObject> coverParent;
    Ref<SceneObject> spotParent;
    Ref<SceneObject> spotHideParent;
    Asset<Template> spotHideTemplate;
    /// Its object drives the ending's car; the path's points are made beside it.
    Ref<TracingCarMove> carMove;
    float carSeconds = 3.5f;
    Ref<SceneObject> cursor;
    /// A colour letter's ending shows it here in these colours, a stroke in each.
    Ref<SceneObject> rainbowParent;
    std::vector<Color> rainbowColors;

private:
    void OnCreate() override;
    void MakeBody(const std::vector<Vec2>& line, int stroke);
};

}  // namespace mibbo::games::letters
