/*
 * Turns a collider's fields and its object's pose into world bounds and a solid, on demand.
 * WorldBounds and WorldSolid both go through Refresh, which compares pose version, form and centre
 * with those last seen and calls Changed only on a difference. A new form also drops the solid,
 * which the next WorldSolid builds again. The rest finds the body that carries a collider, keeps
 * the pairs that ignore each other, and hands contact events to listeners.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/assets/mesh.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/running_set.h"

namespace mibbo {
namespace {

RunningSet<Collider> colliders;

/// Scales that differ by rounding alone, as after a change of parent, must not rebuild a shape.
bool AboutEqual(Vec3 a, Vec3 b) {
    // With `<=`, two scales of zero count as equal.
    return glm::distance(a, b) <= 1e-5f * glm::length(a);
}

}  // namespace

void Surface::Describe(Fields<Surface>& fields) {
    fields("friction", &Surface::friction);
    fields("bounciness", &Surface::bounciness);
    fields("soft", &Surface::soft);
}

void Collider::Describe(Fields<Collider>& fields) {
    fields.Inherit<ColliderBase>();
    fields("surface", &Collider::surface);
}

const std::vector<Collider*>& Collider::All() {
    return colliders.Members();
}

void Collider::OnEnable() {
    colliders.Add(this);
}

void Collider::OnDisable() {
    colliders.Remove(this);
}

Vec3 Collider::ClosestPoint(Vec3 worldPoint) const {
    const Solid* own = WorldSolid();
    if (!own) return Object().Position();
    Solid probe = Solid::Sphere(0);
    probe.pose.position = worldPoint;
    const auto nearest = own->NearestTo(probe, kInfinity);
    // A distance of zero or less means that the point touches the shape or is inside, so it is
    // returned unchanged, which Contains relies on for its exact comparison.
    return nearest && nearest->distance > 0 ? nearest->point : worldPoint;
}

bool Collider::Contains(Vec3 worldPoint) const {
    // The bounds go first because they are cheap, and because they rule out a collider without a
    // shape: ClosestPoint would give its object's position, which equals a point right there.
    return WorldBounds().Contains(worldPoint) && ClosestPoint(worldPoint) == worldPoint;
}

Ref<RigidBody> Collider::Body() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        RigidBody* body = object->Find<RigidBody>();
        // A disabled body does not end the search; the next enabled one further up takes the
        // collider.
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

SceneObject& Collider::Carrier() const {
    const Ref<RigidBody> body = Body();
    return body ? body->Object() : Object();
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    const auto note = [ignore](Collider& own, Collider& partner) {
        // Erasing first keeps a repeated call from adding a second entry, and clears out colliders
        // that are gone. Both sides take note, so MayMeet gives the same answer whichever is
        // asked.
        std::erase_if(own.ignored, [&](const Ref<Collider>& known) { return !known || known == &partner; });
        if (ignore) own.ignored.emplace_back(partner);
        if (const Ref<RigidBody> body = own.Body()) body->ForgetContacts();
    };
    note(*this, other);
    note(other, *this);
}

bool Collider::MayMeet(const ColliderBase& other) const {
    const auto isOther = [&](const Ref<Collider>& known) { return known.Get() == &other; };
    return std::ranges::none_of(ignored, isOther) && ColliderBase::MayMeet(other);
}

void Collider::Refresh() const {
    const SceneObject& object = Object();
    const bool moved = std::exchange(poseVersion, object.PoseVersion()) != object.PoseVersion();
    // The comparison is with the scale last kept, not last seen, so a slow drift adds up until it
    // passes the tolerance and is taken over.
    if (moved && !AboutEqual(worldScale, object.WorldScale())) worldScale = object.WorldScale();

    Form newForm = worldScale == Vec3{0} ? Form{} : FormAt(worldScale);
    const Vec3 newCenter = LocalCenter();
    if (!moved && newCenter == localCenter && newForm == form) return;
    // A mere move keeps the solid and its Bullet shape, so StandIn::Matches still finds the same
    // pointer.
    if (newForm != form) solid.reset();
    form = std::move(newForm);
    localCenter = newCenter;
    worldPose = {object.ToWorld(localCenter), object.Rotation()};

    if (form.kind == Kind::None) return Changed({});
    // A sphere looks the same however it is turned. Sent through the rotated box below, one of
    // width 1 turned by 45 degrees would get bounds about 1.41 wide.
    if (form.kind == Kind::Sphere) return Changed(Bounds::FromCenter(worldPose.position, form.size));
    const Bounds box = form.mesh ? form.mesh->bounds : Bounds::FromCenter(Vec3{0}, Vec3{1});
    Changed(box.Transformed(ComposeTransform(worldPose.position, worldPose.rotation, form.size)));
}

const Solid* Collider::WorldSolid() const {
    Refresh();
    if (!solid) {
        switch (form.kind) {
            case Kind::None: return nullptr;
            case Kind::Box: solid = Solid::Box(form.size); break;
            case Kind::Sphere: solid = Solid::Sphere(form.size.x / 2); break;
            case Kind::Capsule: solid = Solid::Capsule(form.size.x / 2, form.size.y); break;
            case Kind::Hull: solid = Solid::Hull(form.mesh->positions, form.size); break;
            case Kind::Triangles:
                solid = Solid::Triangles(form.mesh->positions, form.mesh->indices, form.size);
        }
    }
    // The solid outlives moves, so its pose is set at each call.
    solid->pose = worldPose;
    return &*solid;
}

bool Collider::ShapeOverlaps(const ColliderBase& other) const {
    // Both must have a shape. ContactTracker sees to that by testing first that their bounds
    // overlap.
    return WorldSolid()->Overlaps(*static_cast<const Collider&>(other).WorldSolid());
}

void Collider::Tell(Component& listener, ContactEvent event, ColliderBase& other, Vec3 point,
                    Vec3 normal) const {
    Collider& partner = static_cast<Collider&>(other);
    if (event == ContactEvent::CollisionEnter || event == ContactEvent::CollisionExit) {
        auto* told = dynamic_cast<ICollisionListener*>(&listener);
        if (told && event == ContactEvent::CollisionEnter) told->OnCollisionEnter({partner, point, normal});
        if (told && event == ContactEvent::CollisionExit) told->OnCollisionExit({partner, point, normal});
    } else if (auto* told = dynamic_cast<ITriggerListener*>(&listener)) {
        if (event == ContactEvent::TriggerEnter) told->OnTriggerEnter(partner);
        if (event == ContactEvent::TriggerStay) told->OnTriggerStay(partner);
        if (event == ContactEvent::TriggerExit) told->OnTriggerExit(partner);
    }
}

}  // namespace mibbo
