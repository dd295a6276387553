/*
 * Builds collision shapes with Bullet and answers questions about them: where a ray hits, where a
 * moving convex solid first hits, which place is nearest, and whether two solids overlap. Sizes
 * and scales go into the shape when it is made, while the pose is applied at each query. Rays
 * against boxes and spheres are solved directly; other shapes go to Bullet after a cheap test
 * against their bounds. Overlap is a nearest-place search with a reach of zero. Ray and sweep
 * directions must have length one, since distances along them are used as world distances.
 */
#include "engine/physics/bullet/solid.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/conversions.h"

namespace mibbo {
namespace {

/// Bullet pads shapes by 0.04 unless told otherwise, which would leave a slice of carrot floating.
constexpr float kMargin = 0.004f;
// Keeps flat or empty solids from collapsing to zero size; the sphere's raycast divides by the
// radius.
constexpr float kLeastSize = 0.001f;

// The shape refers to the triangles without copying them, so the two are kept in one object. The
// triangles are declared first and so outlive the shape.
struct TriangleSurface {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

/// How far along a ray it enters and leaves a box.
struct Passage {
    float entry = -kInfinity;
    float exit = kInfinity;
    Vec3 entryNormal{0};
};

// Cuts the ray with the box's pair of planes on each axis; the latest entry and the earliest exit
// bound the stretch inside. From the origin along +x, a box from x = 1 to 3 around that axis gives
// entry 1, exit 3 and normal -x. A start within the box gives a negative entry and still passes.
std::optional<Passage> PassThrough(const Ray& ray, const Bounds& box) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.origin[axis];
        const float pace = ray.direction[axis];
        if (pace == 0) {
            // A ray parallel to this pair of planes never crosses them, so it has to start between
            // them. This also avoids dividing by zero.
            if (start < box.min[axis] || start > box.max[axis]) return std::nullopt;
            continue;
        }
        const float entry = ((pace > 0 ? box.min : box.max)[axis] - start) / pace;
        passage.exit = std::min(passage.exit, ((pace > 0 ? box.max : box.min)[axis] - start) / pace);
        if (entry <= passage.entry) continue;
        passage.entry = entry;
        passage.entryNormal = Vec3{0};
        passage.entryNormal[axis] = pace > 0 ? -1 : 1;
    }
    // The exit stays infinite only if the direction is zero on all axes, and such a ray counts as
    // a miss.
    const bool passes = passage.entry <= passage.exit && passage.exit >= 0 && passage.exit < kInfinity;
    return passes ? std::optional(passage) : std::nullopt;
}

/// Exact, where Bullet's own search is a few thousandths off and rounds the edges.
std::optional<SurfacePoint> RaycastBox(const btBoxShape& box, const Pose& pose, const Ray& ray) {
    const Quat toLocal = glm::inverse(pose.rotation);
    const Vec3 half = FromBullet(box.getHalfExtentsWithMargin());
    // The ray is only shifted and turned into the box's space, so distances along it hold in the
    // world as well.
    const auto passage =
        PassThrough({toLocal * (ray.origin - pose.position), toLocal * ray.direction}, {-half, half});
    // A negative entry means that the ray starts inside or on the far side of the face, and a
    // solid is not hit from within.
    if (!passage || passage->entry < 0) return std::nullopt;
    return SurfacePoint{ray.At(passage->entry), pose.rotation * passage->entryNormal, passage->entry};
}

std::optional<SurfacePoint> RaycastSphere(const btSphereShape& sphere, Vec3 center, const Ray& ray) {
    const float toNearest = glm::dot(center - ray.origin, ray.direction);
    const float miss = glm::distance(ray.At(toNearest), center);
    const float radius = sphere.getRadius();
    if (miss > radius) return std::nullopt;
    // Pythagoras gives half the chord: with radius 5, a center 10 ahead and 3 to the side, the ray
    // enters at 10 - 4 = 6.
    const float entry = toNearest - std::sqrt(radius * radius - miss * miss);
    if (entry < 0) return std::nullopt;
    return SurfacePoint{ray.At(entry), (ray.At(entry) - center) / radius, entry};
}

std::optional<SurfacePoint> RaycastAnyShape(const Solid& solid, const Ray& ray) {
    const auto passage = PassThrough(ray, solid.WorldBounds());
    if (!passage) return std::nullopt;
    // A start within the bounds may still be outside the solid, so a tiny sphere is tried there. A
    // triangle surface has no inside and skips this.
    if (passage->entry < 0 && solid.IsConvex()) {
        Solid start = Solid::Sphere(0);
        start.pose.position = ray.origin;
        if (solid.Overlaps(start)) return std::nullopt;
    }

    // Only the stretch near the solid is searched: the search is the less exact, the longer the ray.
    constexpr float kRunUp = 0.1f;
    // Entry at 50 and exit at 52 leave the stretch from 49.9 to 52.1. It never begins behind the
    // ray's origin.
    const btTransform from = ToBullet(Pose{ray.At(std::max(passage->entry - kRunUp, 0.f))});
    const btTransform to = ToBullet(Pose{ray.At(passage->exit + kRunUp)});
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, solid.Shape().get(), ToBullet(solid.pose), result);
    if (!result.hasHit()) return std::nullopt;
    const Vec3 point = FromBullet(result.m_hitPointWorld);
    // The distance is measured from the ray's own origin, because Bullet's hit fraction refers to
    // the shortened stretch.
    return SurfacePoint{point, Normalized(FromBullet(result.m_hitNormalWorld)),
                        glm::distance(point, ray.origin)};
}

/// Keeps the nearest place on whatever convex parts it is shown.
class NearestSearch final : public btTriangleCallback {
public:
    NearestSearch(const Solid& seeker, const Pose& partPose, float reach) : seeker(seeker), reach(reach) {
        input.m_transformA = ToBullet(seeker.pose);
        input.m_transformB = ToBullet(partPose);
    }

    void Consider(const btConvexShape& part) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector detector(static_cast<const btConvexShape*>(seeker.Shape().get()), &part, &simplex,
                                   &penetration);
        btPointCollector found;
        detector.getClosestPoints(input, found, nullptr);
        // Each find shortens the reach, so later parts have to be at least as near. Overlap gives
        // negative distances, so the deepest one wins. With a reach of zero, only touching or
        // overlapping parts count.
        if (!found.m_hasResult || found.m_distance > reach) return;
        reach = found.m_distance;
        nearest = {FromBullet(found.m_pointInWorld), FromBullet(found.m_normalOnBInWorld), found.m_distance};
    }

    void processTriangle(btVector3* corners, int, int) override {
        // The corners come in the mesh's own space; the part's pose in the search input takes them
        // to the world. A new triangle shape has Bullet's default margin, so it is set each time.
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(kMargin);
        Consider(triangle);
    }

    std::optional<SurfacePoint> nearest;

private:
    // Held by reference, so the seeker has to outlive the search.
    const Solid& seeker;
    float reach;
    btGjkPairDetector::ClosestPointInput input;
};

}  // namespace

Solid Solid::Box(Vec3 size) {
    // The absolute value allows for mirrored scales. Bullet wants half sizes: 2 becomes 1.
    auto box = std::make_shared<btBoxShape>(ToBullet(glm::max(glm::abs(size), kLeastSize) / 2.f));
    // Bullet already picks a smaller margin for very thin boxes, and the minimum keeps it.
    box->setMargin(std::min(box->getMargin(), kMargin));
    return Solid(box);
}

Solid Solid::Sphere(float radius) {
    return Solid(std::make_shared<btSphereShape>(std::max(radius, kLeastSize)));
}

Solid Solid::Capsule(float radius, float height) {
    // The height counts the round ends, while Bullet wants the distance between their centers:
    // radius 0.5 and height 2 give 1. A height below twice the radius leaves a sphere.
    return Solid(
        std::make_shared<btCapsuleShape>(std::max(radius, kLeastSize), std::max(height - 2 * radius, 0.f)));
}

Solid Solid::Hull(std::span<const Vec3> points, Vec3 scale) {
    btConvexHullShape all;
    // Without a margin the simplified hull is taken from the points themselves and not from a
    // padded outline.
    all.setMargin(0);
    // Passing false puts off the bounds, which are worked out once after the last point.
    for (const Vec3& point : points) all.addPoint(ToBullet(point * scale), false);
    all.recalcLocalAabb();

    btShapeHull simplified(&all);
    auto hull =
        simplified.buildHull(0) && simplified.numVertices() > 0
            ? std::make_shared<btConvexHullShape>(*simplified.getVertexPointer(), simplified.numVertices())
            : std::make_shared<btConvexHullShape>(*all.getUnscaledPoints(), all.getNumPoints());
    hull->setMargin(kMargin);
    hull->recalcLocalAabb();
    return Solid(hull);
}

Solid Solid::Triangles(std::span<const Vec3> points, std::span<const std::uint32_t> indices, Vec3 scale) {
    const auto surface = std::make_shared<TriangleSurface>();
    const auto corner = [&](std::size_t index) { return ToBullet(points[indices[index]] * scale); };
    // Indices left over at the end are ignored: seven of them make two triangles.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        surface->triangles.addTriangle(corner(first), corner(first + 1), corner(first + 2));
    }
    // The search tree is built in this constructor, so the triangles have to be complete by now.
    surface->shape.emplace(&surface->triangles, true);
    surface->shape->setMargin(kMargin);
    // The shared pointer points to the shape but owns the whole surface, which keeps the triangles
    // alive as long as the solid's shape is in use.
    return Solid({surface, &*surface->shape});
}

Bounds Solid::WorldBounds() const {
    btVector3 min;
    btVector3 max;
    shape->getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

bool Solid::IsConvex() const {
    return shape->isConvex();
}

std::optional<SurfacePoint> Solid::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<SurfacePoint> hit;
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: hit = RaycastBox(static_cast<const btBoxShape&>(*shape), pose, ray); break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = RaycastSphere(static_cast<const btSphereShape&>(*shape), pose.position, ray);
            break;
        default: hit = RaycastAnyShape(*this, ray);
    }
    return hit && hit->distance <= maxDistance ? hit : std::nullopt;
}

std::optional<SurfacePoint> Solid::SweptBy(const Solid& convex, Vec3 direction, float maxDistance) const {
    const Bounds own = WorldBounds();
    const Bounds moving = convex.WorldBounds();
    // The sweep becomes a ray of displacements against a grown box. With this solid from 5 to 6 on
    // an axis and the moving one from 0 to 1, their bounds meet for displacements from 4 to 6.
    const auto passage = PassThrough({Vec3{0}, direction}, {own.min - moving.max, own.max - moving.min});
    if (!passage || passage->entry > maxDistance || Overlaps(convex)) return std::nullopt;

    // Beyond the exit the bounds no longer meet, so the cast needs to go no further.
    const float length = std::min(maxDistance, passage->exit);
    const btTransform from = ToBullet(convex.pose);
    const btTransform to = ToBullet(Pose{convex.pose.position + direction * length, convex.pose.rotation});
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(convex.shape.get()), from, to,
                                        &object, shape.get(), ToBullet(pose), result, 0);
    if (!result.hasHit()) return std::nullopt;
    // The fraction refers to the shortened sweep, so it is multiplied by that length and not by
    // the full distance.
    return SurfacePoint{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                        result.m_closestHitFraction * length};
}

std::optional<SurfacePoint> Solid::NearestTo(const Solid& convex, float reach) const {
    NearestSearch search(convex, pose, reach);
    if (IsConvex()) {
        search.Consider(static_cast<const btConvexShape&>(*shape));
        return search.nearest;
    }
    btVector3 min;
    btVector3 max;
    // Triangles are looked up in the mesh's own space, so the convex solid's bounds are taken
    // there and widened by the reach. The cap keeps an unlimited reach finite.
    convex.shape->getAabb(ToBullet(pose).inverseTimes(ToBullet(convex.pose)), min, max);
    const btVector3 around = ToBullet(Vec3{std::min(reach, BT_LARGE_FLOAT)});
    static_cast<const btConcaveShape&>(*shape).processAllTriangles(&search, min - around, max + around);
    return search.nearest;
}

bool Solid::Overlaps(const Solid& other) const {
    // NearestTo needs a convex argument, so the solids trade places when the other one is not. At
    // least one of the two must be convex. Mere touching counts as overlap.
    return (other.IsConvex() ? NearestTo(other, 0) : other.NearestTo(*this, 0)).has_value();
}

}  // namespace mibbo
