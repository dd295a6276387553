/*
 * Keeps a carried point on a plane or within a box, both taken from the object's own transform and
 * collider.
 */
#include "games/tracing/tidyup/board_zone.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(BoardZone);

void BoardZone::Describe(Fields<BoardZone>& fields) {
    fields("slotRoot", &BoardZone::slotRoot);
    fields("planeOffset", &BoardZone::planeOffset);
}

void BoardZone::OnCreate() {
    if (!slotRoot) slotRoot = &Object();
    box = Object().Get<BoxCollider>();
}

void BoardZone::OnEnable() {
    const Vec3 forward = Object().Forward();
    // Taken at enabling, so Normal() does not follow a later turn, while ProjectOnPlane reads the
    // direction afresh.
    normal = glm::length(forward) > 1e-5f ? glm::normalize(forward) : Vec3{0};
}

Vec3 BoardZone::ProjectOnPlane(Vec3 p) const {
    const Vec3 n = Object().Forward();
    // With the origin at zero, facing +z and an offset of 0.002, (3, 2, 5) becomes (3, 2, 0.002).
    return p - n * glm::dot(p - Origin(), n) + n * planeOffset;
}

Vec3 BoardZone::ClampInside(Vec3 p) const {
    const SceneObject& self = Object();
    Vec3 local = self.ToLocal(p);
    // Without a box, the point is only shifted by the offset.
    if (box) {
        const Vec3 half = box->size * 0.5f;
        local.x = glm::clamp(local.x, box->center.x - half.x, box->center.x + half.x);
        local.y = glm::clamp(local.y, box->center.y - half.y, box->center.y + half.y);
        local.z = box->center.z;
    }
    return self.ToWorld(local) + self.Forward() * planeOffset;
}

}  // namespace mibbo::games::tidyup
