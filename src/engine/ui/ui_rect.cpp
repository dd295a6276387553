/*
 * Keeps two accounts of a rectangle's place in step: its offset from an anchor on the parent, and
 * its object's local position. PlaceSelf reconciles them, taking in a move made from outside or
 * else writing the anchored place to the object. Sizes are not stored but worked out on demand
 * from the parents' sizes. Queries in world or screen space first place the whole chain of
 * parents, since a world position depends on each of them.
 */
#include "engine/ui/ui_rect.h"

#include "engine/render/camera.h"
#include "engine/scene/running_set.h"
#include "engine/ui/canvas.h"

namespace mibbo {
namespace {

// Enabled rectangles only; a disabled one is still placed when its own methods ask for it.
RunningSet<UiRect> rects;

const std::pair<std::string_view, Anchor> kNamedAnchors[] = {
    {"top-left", Anchor::At({0, 1})},       {"top", Anchor::At({0.5f, 1})},
    {"top-right", Anchor::At({1, 1})},      {"left", Anchor::At({0, 0.5f})},
    {"center", Anchor::At({0.5f, 0.5f})},   {"right", Anchor::At({1, 0.5f})},
    {"bottom-left", Anchor::At({0, 0})},    {"bottom", Anchor::At({0.5f, 0})},
    {"bottom-right", Anchor::At({1, 0})},   {"fill", Anchor::Fill()},
    {"fill-top", {{0, 1}, {1, 1}}},         {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},        {"fill-right", {{1, 0}, {1, 1}}},
    {"fill-width", {{0, 0.5f}, {1, 0.5f}}}, {"fill-height", {{0.5f, 0}, {0.5f, 1}}},
};

}  // namespace

Anchor Anchor::FromJson(const Json& data) {
    const auto point = [&](std::size_t first) {
        return Vec2(data.At(first).AsFloat(), data.At(first + 1).AsFloat());
    };
    if (data.IsArray() && data.Size() == 2) return At(point(0));
    if (data.IsArray() && data.Size() == 4) return {point(0), point(2)};
    std::string names;
    for (const auto& [name, anchor] : kNamedAnchors) {
        if (data.StringOr() == name) return anchor;
        names += fmt::format("{}, ", name);
    }
    data.Refuse("expected " + names + "[x, y] or [minX, minY, maxX, maxY]");
}

Json Anchor::ToJson() const {
    return Json::Array{min.x, min.y, max.x, max.y};
}

MIBBO_REGISTER(UiRect);

void UiRect::Describe(Fields<UiRect>& fields) {
    fields("anchor", &UiRect::anchor);
    fields("pivot", &UiRect::pivot);
    fields("at", &UiRect::at);
    fields("size", &UiRect::size);
}

// The first placing takes in an outside move while the old anchor still holds; otherwise that move
// would be measured from the new anchor point.
void UiRect::SetAnchor(Anchor newAnchor) {
    PlaceSelf();
    anchor = newAnchor;
    PlaceSelf();
}

void UiRect::SetPivot(Vec2 newPivot) {
    PlaceSelf();
    pivot = newPivot;
    PlaceSelf();
}

Vec2 UiRect::AnchoredPosition() {
    PlaceSelf();
    return at;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    at = position;
    // Marks the object's present position as already known, so that PlaceSelf sees no outside move
    // and does not overwrite the new `at`.
    placedAt = Object().LocalPosition();
    PlaceSelf();
}

void UiRect::SetSizeDelta(Vec2 delta) {
    size = delta;
}

// With "fill-top", a size of (-20, 50) in an 800 by 600 parent gives 780 by 50: only the x axis
// has a span to add.
Vec2 UiRect::Size() const {
    return anchor.Stretches() ? size + (anchor.max - anchor.min) * ParentSize() : size;
}

// The inverse of Size for the parent's present size; a stretching rectangle still changes when the
// parent does later.
void UiRect::SetSize(Vec2 newSize) {
    size = newSize - (anchor.max - anchor.min) * ParentSize();
}

// Filling the parent with min (10, 20), max (-10, -20) and a centred pivot gives size (-20, -40)
// and position (0, 0).
void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    size = max - min;
    SetAnchoredPosition(min + size * pivot);
}

void UiRect::FillParent() {
    anchor = Anchor::Fill();
    SetOffsets(Vec2{0}, Vec2{0});
}

Rect UiRect::LocalRect() const {
    const Vec2 whole = Size();
    return Rect::FromCorners(-pivot * whole, (1.f - pivot) * whole);
}

std::array<Vec3, 4> UiRect::WorldCorners() {
    Place();
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) {
        return Object().ToWorld({rect.Min() + rect.Size() * Vec2(x, y), 0});
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Camera* UiRect::ViewingCamera() const {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    return canvas ? canvas->ViewingCamera() : nullptr;
}

Rect UiRect::ScreenRect() {
    const Camera* camera = ViewingCamera();
    Bounds box;
    for (const Vec3& corner : WorldCorners()) box.Include(camera ? camera->WorldToScreen(corner) : corner);
    return Rect::FromCorners(box.min, box.max);
}

std::optional<Vec3> UiRect::ScreenToWorld(Vec2 screenPoint) {
    constexpr float kBeforeOverlay = -1000;
    Place();
    const Camera* camera = ViewingCamera();
    const Ray ray = camera ? camera->ScreenToRay(screenPoint) : Ray{{screenPoint, kBeforeOverlay}, kForward};
    const std::optional<float> distance = ray.DistanceToPlane(Object().Position(), Object().Forward());
    return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint) {
    const std::optional<Vec3> world = ScreenToWorld(screenPoint);
    return world ? std::optional<Vec2>(Object().ToLocal(*world)) : std::nullopt;
}

Vec2 UiRect::WorldToScreen(Vec3 worldPoint) const {
    const Camera* camera = ViewingCamera();
    return camera ? camera->WorldToScreen(worldPoint) : worldPoint;
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) {
    // Scaled to nothing, every point would convert to the origin.
    const Vec3 scale = Object().WorldScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

void UiRect::Place() {
    if (UiRect* parent = ParentRect()) parent->Place();
    PlaceSelf();
}

// Order does not matter: PlaceSelf reads the parent's size and pivot, which placing never changes,
// and not its position.
void UiRect::PlaceAll() {
    for (UiRect* rect : rects.Members()) rect->PlaceSelf();
}

void UiRect::OnCreate() {
    PlaceSelf();
}

void UiRect::OnEnable() {
    rects.Add(this);
    PlaceSelf();
}

void UiRect::OnDisable() {
    rects.Remove(this);
}

UiRect* UiRect::ParentRect() const {
    // A missing parent is remembered too, until the tree's version changes.
    if (parentFoundInVersion != SceneObject::TreeVersion()) {
        parentFoundInVersion = SceneObject::TreeVersion();
        parentRect = Object().Parent() ? Object().Parent()->Find<UiRect>() : nullptr;
    }
    return parentRect.Get();
}

Vec2 UiRect::ParentSize() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->Size() : Vec2{0};
}

// In the parent's space, whose origin is its pivot: anchor (1, 1) in a centred 800 by 600 parent
// gives (400, 300). Across a stretched span, the pivot picks the point.
Vec2 UiRect::AnchorPoint() const {
    const UiRect* parent = ParentRect();
    return parent ? (anchor.min + (anchor.max - anchor.min) * pivot - parent->pivot) * parent->Size()
                  : Vec2{0};
}

// If the object stands where it was last put, `at` holds and the object follows its anchor. If
// not, `at` is recomputed: with the anchor point at (400, 300), an object dragged to (350, 290)
// gets (-50, -10).
void UiRect::PlaceSelf() {
    const Vec3 local = Object().LocalPosition();
    const Vec2 anchorPoint = AnchorPoint();
    // At first, a rectangle that says nothing of its place stays where its object stands.
    const bool moved =
        placedAt ? *placedAt != Vec2(local) : at == Vec2{0} && anchor == Anchor{} && Vec2(local) != Vec2{0};
    if (moved) at = Vec2(local) - anchorPoint;
    placedAt = anchorPoint + at;
    if (*placedAt != Vec2(local)) Object().SetLocalPosition({*placedAt, local.z});
}

// Despite being const, the first call may add a component to the object.
UiRect& UiComponent::GetRect() const {
    if (!rect) rect = Object().GetOrAdd<UiRect>();
    return *rect;
}

}  // namespace mibbo
