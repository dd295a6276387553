/*
 * Turns each flat collider's fields into an outline in the world's X and Y, and keeps the enabled
 * colliders in one shared set. A subclass traces its own shape, and Refresh shifts it by the
 * center, carries it into the world and caches it. Whoever reads the world outline goes through
 * Refresh first, so queries see the current pose and fields. Contact events come back through
 * Tell, which hands them to listener components.
 */
#include "engine/physics/flat/collider_2d.h"

#include "engine/physics/flat/rigid_body_2d.h"
#include "engine/physics/shown_bounds.h"
#include "engine/scene/running_set.h"
#include "engine/ui/ui_rect.h"

namespace mibbo {
namespace {

RunningSet<Collider2D> colliders;

// Tries the interface rectangle first, then what the object shows with its Z dropped, then a fixed
// default, so that a box with nothing to fit still has a shape.
Rect FittingRect(const SceneObject& object) {
    if (const auto* rect = object.Find<UiRect>()) return rect->LocalRect();
    const Bounds shown = ShownBounds(object);
    if (shown.IsEmpty()) return {-0.5f, -0.5f, 1, 1};
    return Rect::FromCorners(Vec2(shown.min), Vec2(shown.max));
}

}  // namespace

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Inherit<ColliderBase>();
    fields("center", &Collider2D::center);
}

const std::vector<Collider2D*>& Collider2D::All() {
    return colliders.Members();
}

void Collider2D::OnEnable() {
    colliders.Add(this);
}

void Collider2D::OnDisable() {
    colliders.Remove(this);
}

const Outline& Collider2D::WorldOutline() const {
    Refresh();
    return world;
}

// A disabled body does not end the search: the walk goes on to the parents, and null means that no
// enabled body was found.
Ref<RigidBody2D> Collider2D::Body() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        RigidBody2D* body = object->Find<RigidBody2D>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

SceneObject& Collider2D::Carrier() const {
    const Ref<RigidBody2D> body = Body();
    return body ? body->Object() : Object();
}

void Collider2D::Refresh() const {
    Outline traced = TraceLocal();
    for (Vec2& point : traced.points) point += center;
    // The new version is stored even when the function returns early below. Before the first call
    // the optional is empty and so differs from any version, which forces a first build.
    const bool moved = std::exchange(poseVersion, Object().PoseVersion()) != Object().PoseVersion();
    if (!moved && traced == local) return;

    // The unscaled outline stays in local for the next comparison, while world is transformed in
    // place.
    world = local = std::move(traced);
    const Mat4& toWorld = Object().WorldMatrix();
    for (Vec2& point : world.points) point = Vec2(TransformPoint(toWorld, Vec3(point, 0)));
    // A circle stays a circle under uneven scale, by the longer of the two axes: radius 0.5 at
    // scale 2 by 3 becomes 1.5.
    world.radius *= std::max(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])));
    const Rect extent = world.Extent();
    if (extent.IsEmpty()) world = {};
    Changed(extent.IsEmpty() ? Bounds{} : Bounds{Vec3(extent.Min(), -1), Vec3(extent.Max(), 1)});
}

// The cast holds only for another flat collider, so the tracker must be given one family at a
// time.
bool Collider2D::ShapeOverlaps(const ColliderBase& other) const {
    return WorldOutline().Overlaps(static_cast<const Collider2D&>(other).WorldOutline());
}

void Collider2D::Tell(Component& listener, ContactEvent event, ColliderBase& other, Vec3 point,
                      Vec3 normal) const {
    Collider2D& partner = static_cast<Collider2D&>(other);
    if (event == ContactEvent::CollisionEnter || event == ContactEvent::CollisionExit) {
        // A component that does not implement the interface gives null here and is passed over.
        auto* told = dynamic_cast<ICollisionListener2D*>(&listener);
        const Collision2D collision{partner, Vec2(point), Vec2(normal)};
        if (told && event == ContactEvent::CollisionEnter) told->OnCollisionEnter2D(collision);
        if (told && event == ContactEvent::CollisionExit) told->OnCollisionExit2D(collision);
    } else if (auto* told = dynamic_cast<ITriggerListener2D*>(&listener)) {
        if (event == ContactEvent::TriggerEnter) told->OnTriggerEnter2D(partner);
        if (event == ContactEvent::TriggerStay) told->OnTriggerStay2D(partner);
        if (event == ContactEvent::TriggerExit) told->OnTriggerExit2D(partner);
    }
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields("size", &BoxCollider2D::size);
}

Outline BoxCollider2D::TraceLocal() const {
    // Only a size of zero in both directions asks for the fitted rectangle.
    return Outline::Rectangle(size == Vec2{0} ? FittingRect(Object())
                                              : Rect::FromCorners(-size / 2.f, size / 2.f));
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields("radius", &CircleCollider2D::radius);
}

Outline CircleCollider2D::TraceLocal() const {
    return Outline::Circle(Vec2{0}, radius);
}

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields("points", &PolygonCollider2D::points).Required();
}

Outline PolygonCollider2D::TraceLocal() const {
    return {points};
}

MIBBO_REGISTER(BoxCollider2D);
MIBBO_REGISTER(CircleCollider2D);
MIBBO_REGISTER(PolygonCollider2D);

}  // namespace mibbo
