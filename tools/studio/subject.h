// Things to photograph: put into the current scene, posed and measured.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/model.h"
#include "engine/scene/scene_object.h"

namespace mibbo::studio {

/// One object for each node, as `model:` in a scene would give.
SceneObject& PlaceModel(const Asset<Model>& model);

/// Places a baked template or scene with only the engine's own components, so that it stands as it
/// was authored and none of the game runs.
SceneObject& PlaceScenery(const Json& baked);

/// On every mesh that has the shape. Returns whether any did.
bool SetBlendShape(SceneObject& subject, std::string_view name, float weight);

/// Figures face +Z, and all else -Z. This is the turn about Y that shows its front to a camera
/// looking along +Z.
float FrontYaw(const SceneObject& subject);

/// Points in the world that outline what it shows now. With a `part`, only what hangs from that: its own
/// shapes, and the flesh of its bones.
std::vector<Vec3> ShownPoints(const SceneObject& subject, const SceneObject* part = nullptr);
int TriangleCount(const SceneObject& subject);

}  // namespace mibbo::studio
