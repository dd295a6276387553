/*
 * Turns the stroke data of a letter into the objects that are seen, traced and celebrated.
 * OnCreate spaces points along every stroke, draws the ribbons through MakeBody, then walks the
 * points once and makes dot, cover, spot and car stop at the same place. The results go into lists
 * owned by the components under the object "judge" and by the car, which are emptied first so that
 * only generated entries remain. Events on the points link the parts: reaching one spawns its
 * cover effect, and a stroke's star starts the dots of the next stroke.
 */
#include "games/tracing/letters/letter_strokes.h"

#include <cmath>

#include "engine/core/polyline.h"
#include "engine/physics/flat/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "games/tracing/letters/letter_game_manager.h"
#include "games/tracing/letters/letter_ui_manager.h"
#include "games/tracing/letters/lettering_game_master.h"
#include "games/tracing/letters/lettering_line_draw_handler.h"
#include "games/tracing/letters/letters_names.h"
#include "games/tracing/letters/trace_cover.h"
#include "games/tracing/letters/tracing_car_move.h"

namespace mibbo::games::letters {

MIBBO_REGISTER(LetterStrokes);

void LetterStrokes::Describe(Fields<LetterStrokes>& fields) {
    fields("strokes", &LetterStrokes::strokes);
    fields("pointSpacing", &LetterStrokes::pointSpacing);
    fields("spotEvery", &LetterStrokes::spotEvery);
    fields("bodyWidth", &LetterStrokes::bodyWidth);
    fields("rimWidth", &LetterStrokes::rimWidth);
    fields("rimColor", &LetterStrokes::rimColor);
    fields("shineColor", &LetterStrokes::shineColor);
    fields("dotTemplate", &LetterStrokes::dotTemplate).Required();
    fields("starTemplate", &LetterStrokes::starTemplate).Required();
    fields("coverTemplate", &LetterStrokes::coverTemplate).Required();
    fields("bodyParent", &LetterStrokes::bodyParent).Required();
    fields("rimParent", &LetterStrokes::rimParent).Required();
    fields("pointParent", &LetterStrokes::pointParent).Required();
    fields("coverParent", &LetterStrokes::coverParent).Required();
    fields("spotParent", &LetterStrokes::spotParent).Required();
    fields("spotHideParent", &LetterStrokes::spotHideParent).Required();
    fields("spotHideTemplate", &LetterStrokes::spotHideTemplate).Required();
    fields("carMove", &LetterStrokes::carMove);
    fields("carSeconds", &LetterStrokes::carSeconds);
    fields("cursor", &LetterStrokes::cursor).Required();
    fields("rainbowParent", &LetterStrokes::rainbowParent);
    fields("rainbowColors", &LetterStrokes::rainbowColors);
}

// OnCreate builds on these conditions: it reads the first point of the first stroke, and takes a
// remainder by spotEvery, which must therefore not be 0.
void LetterStrokes::Check() const {
    if (!strokes.IsArray() || strokes.Items().empty()) throw DataError("a letter needs at least one stroke");
    // The parsed line is dropped here; the call serves to let a stroke that the parser rejects
    // fail at the check.
    for (const Json& stroke : strokes.Items()) Polyline::FromJson(stroke);
    if (pointSpacing <= 0 || spotEvery <= 0)
        throw DataError("the spacing of points and spots must be above 0");
}

std::vector<std::vector<Vec2>> LetterStrokes::Polylines() const {
    std::vector<std::vector<Vec2>> lines;
    for (const Json& stroke : strokes.Items())
        lines.push_back(Polyline::Spaced(Polyline::FromJson(stroke), pointSpacing));
    return lines;
}

// Stacks the ribbons by their order: rim 0, body 1, shine 2, rainbow 3. With the default widths
// the rim is 120 + 2 * 22 = 164 wide and the shine 33.6, moved 19.2 to the left and 24 up.
void LetterStrokes::MakeBody(const std::vector<Vec2>& line, int stroke) {
    std::vector<Vec3> points;
    for (const Vec2& point : line) points.emplace_back(point, 0);
    // A line's width is in the world's units, its points in the letter's.
    const float toWorld = bodyParent->WorldScale().x;
    const auto ribbon = [&](SceneObject& parent, float width, Color color, Vec3 shift, int order) {
        SceneObject& made = SceneObject::Create("stroke", &parent);
        made.Add<LineRenderer>([&](LineRenderer& renderer) {
            renderer.worldSpace = false;
            renderer.alignment = LineRenderer::Alignment::Local;
            for (const Vec3& point : points) renderer.points.push_back(point + shift);
            renderer.startWidth = renderer.endWidth = width * toWorld;
            renderer.startColor = renderer.endColor = color;
            renderer.cornerVertices = 10;
            renderer.capVertices = 10;
            renderer.order = order;
        });
    };
    ribbon(*rimParent, bodyWidth + 2 * rimWidth, rimColor, Vec3{0, -6, 2}, 0);
    ribbon(*bodyParent, bodyWidth, kWhite, Vec3{0}, 1);
    // The rainbow is made only for colour tracing. Its colours repeat when there are more strokes
    // than colours: with 3 colours, stroke 3 takes the first again.
    const LetteringGameMaster* master = Object().Find<LetteringGameMaster>();
    if (rainbowParent && !rainbowColors.empty() && master && master->tracingType == TracingType::ColorTracing)
        ribbon(*rainbowParent, bodyWidth, rainbowColors[stroke % rainbowColors.size()], Vec3{0, 0, -1}, 3);
    ribbon(*rimParent, bodyWidth * 0.28f, shineColor, Vec3{-bodyWidth * 0.16f, bodyWidth * 0.2f, -1}, 2);
}

// Needs the dots and at least one of the judge and the finger handler, and throws otherwise. The
// car is optional.
void LetterStrokes::OnCreate() {
    const Ref<SceneObject> judging = Object().FindDescendant("judge");
    LetterGameManager* judge = judging ? judging->Find<LetterGameManager>() : nullptr;
    LetteringLineDrawHandler* finger = judging ? judging->Find<LetteringLineDrawHandler>() : nullptr;
    LetterUIManager* dots = judging ? judging->Find<LetterUIManager>() : nullptr;
    TracingCarMove* car = carMove.Get();
    if (car) car->pathPoints.clear();
    if ((!judge && !finger) || !dots)
        throw DataError("a letter's strokes need a judge and its dots, on the object 'judge'");
    if (judge) judge->colliders.clear();
    if (finger) finger->initPos.clear();
    dots->guidePointList.clear();

    const std::vector<std::vector<Vec2>> lines = Polylines();
    // Counts points across all strokes, so the spacing of the spots does not start again at each
    // stroke.
    int made = 0;
    for (std::size_t stroke = 0; stroke < lines.size(); ++stroke) {
        const std::vector<Vec2>& line = lines[stroke];
        MakeBody(line, static_cast<int>(stroke));
        TracingPointList scratch;
        // A letter with only a finger handler has no list of colliders to fill, so they go into a
        // scratch list that ends with the stroke.
        TracingPointList& colliders = judge ? judge->colliders.emplace_back() : scratch;
        if (finger) {
            finger->initPos.emplace_back(line.front(), 0);
            // A finger drawing is over the letter while it is over one of these.
            SceneObject& shape = SceneObject::Create("shape", bodyParent.Get());
            shape.SetTag(std::string(LetterTag));
            shape.Add<PolygonCollider2D>(
                [&](PolygonCollider2D& band) { band.points = Polyline::Band(line, bodyWidth); });
        }
        // One entry per stroke, in stroke order, so that a stroke's number is also the index
        // StartGuidePoints expects.
        GuidePointList& guide = dots->guidePointList.emplace_back();
        for (std::size_t at = 0; at < line.size(); ++at) {
            const bool goal = at + 1 == line.size();
            SceneObject& point = (goal ? starTemplate : dotTemplate)->Instantiate(pointParent.Get());
            point.SetLocalPosition({line[at], 0});
            // Points start hidden; LetterUIManager shows them one by one when their stroke's turn
            // comes.
            point.SetActive(false);
            TracingPoint& tracing = point.GetOrAdd<TracingPoint>();
            // The order starts at 1 in each stroke, the stroke number at 0. For strokes of 5 and 4
            // points the orders run 1 to 5 and 1 to 4; both last points are goals, but only the
            // second one finishes the game.
            tracing.order = static_cast<int>(at) + 1;
            tracing.drawOrder = static_cast<int>(stroke);
            tracing.isGoaled = goal;
            tracing.isFinishGame = goal && stroke + 1 == lines.size();
            colliders.tracingPoints.push_back(point.Find<Collider2D>());
            guide.points.push_back(&point);

            SceneObject& cover = coverTemplate->Instantiate(coverParent.Get());
            cover.SetLocalPosition({line[at], 0});
            // Turned to the heading of the stroke at this point, so that the cover follows the
            // line.
            cover.SetLocalEuler({0, 0, Polyline::HeadingAt(line, at)});
            const Ref<TraceCoverSpawner> spawner = cover.Get<TraceCoverSpawner>();
            if (spawner)
                tracing.collapseEvent.Connect(spawner.Get(), [spawner] {
                    if (spawner) spawner->SpawnEffect();
                });
            // The last stroke's star has no successor to start, so it is left unconnected.
            if (goal && stroke + 1 < lines.size()) {
                const Ref<LetterUIManager> shower = dots;
                const int nextStroke = static_cast<int>(stroke) + 1;
                tracing.startGuideEvent.Connect(shower.Get(), [shower, nextStroke] {
                    if (shower) shower->StartGuidePoints(nextStroke);
                });
            }

            // With spotEvery 3 and strokes of 5 and 4 points, the counts 0, 3 and 6 get a spot:
            // the first and fourth points of the first stroke and the second point of the second.
            // Each spot has its hiding piece at the same place.
            if (made++ % spotEvery == 0) {
                SceneObject& spot = SceneObject::Create("spot", spotParent.Get());
                spot.SetLocalPosition({line[at], 0});
                spotHideTemplate->Instantiate(spotHideParent.Get()).SetLocalPosition({line[at], 0});
            }
            if (car) {
                // Made under the car's own parent, so that the local positions of stops and car
                // share one frame.
                SceneObject& stop = SceneObject::Create("car_point", car->Object().Parent());
                stop.SetLocalPosition({line[at], 0});
                car->pathPoints.push_back(stop.Add<CarPointCtrl>());
            }
        }
    }
    // The cursor moves to the start of the first stroke but keeps its own depth.
    cursor->SetLocalPosition({lines.front().front(), cursor->LocalPosition().z});
    if (car && !car->pathPoints.empty()) {
        car->Object().SetLocalPosition({lines.front().front(), car->height});
        // This is the share of carSeconds for one stop, not a distance per second: 3.5 seconds
        // over 35 points give 0.1. More points make the value smaller.
        car->speed = carSeconds / static_cast<float>(car->pathPoints.size());
    }
}

}  // namespace mibbo::games::letters
