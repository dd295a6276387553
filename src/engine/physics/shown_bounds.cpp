/*
 * Walks an object's tree depth first, carrying a matrix from each object's space to the top one's
 * and growing one shared box as it goes.
 */
#include "engine/physics/shown_bounds.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace mibbo {
namespace {

// Goes down by local poses, which works even while the object is scaled to nothing.
void Include(const SceneObject& object, const Mat4& toTop, Bounds& bounds) {
    if (const auto* renderer = object.Find<MeshRenderer>(); renderer && renderer->GetMesh()) {
        bounds.Include(renderer->GetMesh()->bounds.Transformed(toTop));
    }
    if (const auto* sprite = object.Find<SpriteRenderer>()) {
        const Rect rect = sprite->LocalRect();
        bounds.Include(Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(toTop));
    }
    for (const SceneObject* child : object.Children()) {
        // A child that is off takes its whole subtree with it; the top object's own switch is not
        // looked at.
        if (!child->IsActiveSelf()) continue;
        const Mat4 local =
            ComposeTransform(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        // Unturned and unscaled, a child at x = 2 under a parent at x = 3 lands at 5.
        Include(*child, toTop * local, bounds);
    }
}

}  // namespace

Bounds ShownBounds(const SceneObject& object) {
    Bounds bounds;
    Include(object, Mat4{1}, bounds);
    return bounds;
}

}  // namespace mibbo
