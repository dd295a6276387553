// What the panels that show scene objects have in common.
#pragma once

#include <span>

#include "engine/assets/asset_name.h"
#include "preview/options.h"
#include "studio/photographer.h"

namespace mibbo::preview {

/// Places a model, template or scene, with the parts and blend shapes that the options ask for.
SceneObject& PlaceSubject(const AssetName& asset, const Options& options);
/// The points that a view must hold: those of the part in focus, or else all.
std::vector<Vec3> PointsInFocus(SceneObject& subject, const Options& options);
/// `view` is a yaw and pitch in the world, used unless the options place the camera.
void Aim(studio::Photographer& photographer, std::span<const Vec3> points, Vec2 view, const Options& options);
Bounds BoundsOf(std::span<const Vec3> points);
void RunFor(float seconds);

}  // namespace mibbo::preview
