/*
 * Puts the subject of a picture into the scene, measures it and points a camera at it.
 * PlaceSubject comes first, since the other steps work on the object it returns. PointsInFocus
 * measures the pose of the moment, so any RunFor that should show in the framing has to come
 * before it. Aim then takes those points.
 */
#include "preview/stage.h"

#include "engine/assets/assets.h"
#include "engine/core/frame.h"
#include "engine/scene/template.h"
#include "studio/subject.h"

namespace mibbo::preview {
namespace {

// Turns a misspelt part name into an error that names it, where the lookup alone would give an
// empty Ref.
SceneObject& RequirePart(SceneObject& subject, const std::string& name) {
    const Ref<SceneObject> part = subject.FindDescendant(name);
    if (!part) throw std::runtime_error(fmt::format("it has no part '{}'", name));
    return *part;
}

SceneObject& Place(const AssetName& asset) {
    if (asset.kind == Model::kKind) return studio::PlaceModel(Assets::Load<Model>(asset.key));
    return studio::PlaceScenery(asset.kind == Template::kKind ? Assets::Load<Template>(asset.key)->data
                                                              : Assets::Load<SceneData>(asset.key)->data);
}

}  // namespace

SceneObject& PlaceSubject(const AssetName& asset, const Options& options) {
    SceneObject& subject = Place(asset);
    // The root may have been authored inactive, which would hide everything below it. Hiding comes
    // after showing, so a part named in both lists ends up hidden.
    subject.SetActive(true);
    for (const std::string& name : options.shown) RequirePart(subject, name).SetActive(true);
    for (const std::string& name : options.hidden) RequirePart(subject, name).SetActive(false);
    for (const auto& [name, weight] : options.blendShapes) {
        if (!studio::SetBlendShape(subject, name, weight)) {
            throw std::runtime_error(fmt::format("it has no blend shape '{}'", name));
        }
    }
    return subject;
}

std::vector<Vec3> PointsInFocus(SceneObject& subject, const Options& options) {
    return studio::ShownPoints(subject,
                               options.focus.empty() ? nullptr : &RequirePart(subject, options.focus));
}

void Aim(studio::Photographer& photographer, std::span<const Vec3> points, Vec2 view,
         const Options& options) {
    if (options.cameraPosition) {
        photographer.StandAt(*options.cameraPosition, options.lookAt, options.fieldOfView);
    } else {
        // Leaves 6% free on each side, so the points span at most 88% of the picture.
        photographer.Frame(points, view.x, view.y, 0.06f);
    }
}

Bounds BoundsOf(std::span<const Vec3> points) {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    return bounds;
}

void RunFor(float seconds) {
    // Rounds to whole frames, so a product that lands just under a whole number doesn't lose its
    // last step. Zero or negative time runs none.
    for (long frame = 0; frame < std::lround(seconds * Time::kFramesPerSecond); ++frame) Frame::Step();
}

}  // namespace mibbo::preview
