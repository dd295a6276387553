#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"

class btCollisionShape;

namespace mibbo {

struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
};

/// A place on a solid's surface, with the way out of it there.
struct SurfacePoint {
    Vec3 point{0};
    Vec3 normal = kUp;
    float distance = 0;
};

/// A shape of fixed size, standing somewhere in the world. Copies share the shape.
class Solid final {
public:
    static Solid Box(Vec3 size);
    static Solid Sphere(float radius);
    /// Upright; `height` includes the round ends.
    static Solid Capsule(float radius, float height);
    /// Wraps the points, with a few dozen corners at most.
    static Solid Hull(std::span<const Vec3> points, Vec3 scale);
    /// A hollow surface. It must have a triangle, and cannot be the `convex` of the tests below.
    static Solid Triangles(std::span<const Vec3> points, std::span<const std::uint32_t> indices, Vec3 scale);

    Bounds WorldBounds() const;
    bool IsConvex() const;

    /// A ray that starts inside a convex solid does not hit it.
    std::optional<SurfacePoint> Raycast(const Ray& ray, float maxDistance) const;
    /// Where `convex` first meets this on its way. Nothing when they overlap from the start.
    std::optional<SurfacePoint> SweptBy(const Solid& convex, Vec3 direction, float maxDistance) const;
    /// The place nearest to `convex`, if within `reach`. The distance is negative when they overlap.
    std::optional<SurfacePoint> NearestTo(const Solid& convex, float reach) const;
    /// One of the two must be convex.
    bool Overlaps(const Solid& other) const;

    const std::shared_ptr<btCollisionShape>& Shape() const { return shape; }

    Pose pose;

private:
    explicit Solid(std::shared_ptr<btCollisionShape> shape) : shape(std::move(shape)) {}

    std::shared_ptr<btCollisionShape> shape;
};

}  // namespace mibbo
