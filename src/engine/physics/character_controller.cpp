#include "engine/physics/character_controller.h"

namespace mibbo {
namespace {

constexpr int kMostStrides = 64;
/// Backing out of one wall of a corner leads into the other.
constexpr int kPassesPerStride = 3;

/// The move that gains one unit of distance from a surface. It is straight up from ground, so that a walker
/// does not slip, and level from a slope that is too steep, so that pushing against it does not climb it.
Vec3 WayOut(Vec3 normal, bool ground) {
    if (ground) return kUp / normal.y;
    if (normal.y <= 0) return normal;
    const Vec3 level{normal.x, 0, normal.z};
    return level / glm::dot(level, level);
}

}  // namespace

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Inherit<CapsuleCollider>();
    fields("steepestSlopeDegrees", &CharacterController::steepestSlopeDegrees);
}

void CharacterController::Move(Vec3 motion) {
    grounded = false;
    if (!IsRunning() || WorldBounds().IsEmpty()) return;
    // In strides of half the radius, the middle never gets past a wall and out on its far side.
    const float longestStride = std::max(WorldBounds().Size().x / 4, 0.001f);
    const int strides = std::min(static_cast<int>(glm::length(motion) / longestStride) + 1, kMostStrides);
    const Vec3 stride = ClampLength(motion / static_cast<float>(strides), longestStride);
    for (int index = 0; index < strides; ++index) {
        Object().SetPosition(Object().Position() + stride);
        for (int pass = 0; pass < kPassesPerStride; ++pass) BackOutOfWalls();
    }
}

void CharacterController::BackOutOfWalls() {
    const float leastGroundNormalY = std::cos(glm::radians(steepestSlopeDegrees));
    for (const Collider* other : All()) {
        if (other->isTrigger || !other->WorldBounds().Overlaps(WorldBounds())) continue;
        if (other->Object().IsWithin(Object()) || !MayMeet(*other)) continue;
        const auto contact = other->WorldSolid()->NearestTo(*WorldSolid(), 0);
        if (!contact) continue;

        const bool ground = contact->normal.y >= leastGroundNormalY;
        grounded |= ground;
        Object().SetPosition(Object().Position() + WayOut(contact->normal, ground) * -contact->distance);
    }
}

MIBBO_REGISTER(CharacterController);

}  // namespace mibbo
