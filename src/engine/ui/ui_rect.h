#pragma once

// The rectangle of an interface object, placed against its parent's rectangle. Y is up.
//
// It drives the x and y of its object's local position, and the other way round: moving the object, by a
// tween or a drag, moves the rectangle. Setters apply at once; the children of a rectangle that changed
// follow before the frame is drawn, or when asked for their place.

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace mibbo {

class Camera;

/// Two points of the parent's rectangle, from (0, 0), bottom left, to (1, 1). Along an axis where they
/// differ, the rectangle stretches with its parent.
struct Anchor {
    /// A name ("top-left", "center", "fill", "fill-top"...), [x, y] or [minX, minY, maxX, maxY].
    static Anchor FromJson(const Json& data);
    Json ToJson() const;

    static Anchor At(Vec2 point) { return {point, point}; }
    static Anchor Fill() { return {Vec2{0}, Vec2{1}}; }
    bool Stretches() const { return min != max; }
    bool operator==(const Anchor&) const = default;

    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

class UiRect final : public Component {
public:
    static void Describe(Fields<UiRect>& fields);

    /// Changing the anchor or the pivot keeps `AnchoredPosition` and `SizeDelta`, so the rectangle moves.
    Anchor GetAnchor() const { return anchor; }
    void SetAnchor(Anchor newAnchor);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 newPivot);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// What is added to the span of the anchor: the size itself, unless it stretches.
    Vec2 SizeDelta() const { return size; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 newSize);

    /// From the anchor's lower left point to the lower left corner, and likewise the upper right.
    Vec2 OffsetMin() { return AnchoredPosition() - size * pivot; }
    Vec2 OffsetMax() { return AnchoredPosition() + size * (1.f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent exactly.
    void FillParent();

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right. On an overlay canvas, the world is screen pixels.
    std::array<Vec3, 4> WorldCorners();

    /// The camera through which its canvas is seen; null for an overlay. What follows takes it into account.
    Camera* ViewingCamera() const;
    /// The box around it, in pixels.
    Rect ScreenRect();
    /// Where a screen point meets the rectangle's plane, inside it or not. Nothing if it does not.
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint);
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint);
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint);

    /// Brings this object's position, and those of the rectangles above it, up to date.
    void Place();
    /// The same for every active rectangle.
    static void PlaceAll();

    /// The size of the rectangle that holds this one; nothing without one.
    Vec2 ParentSize() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UiRect* ParentRect() const;
    Vec2 AnchorPoint() const;
    void PlaceSelf();

    Anchor anchor;
    Vec2 pivot{0.5f};
    Vec2 at{0};
    Vec2 size{0};

    /// The position that the object was last given. If it stands elsewhere, someone has moved it.
    std::optional<Vec2> placedAt;
    mutable Ref<UiRect> parentRect;
    mutable std::optional<std::uint64_t> parentFoundInVersion;
};

/// A component that needs a rectangle. Where its object has none, it adds one.
class UiComponent : public Component {
public:
    UiRect& GetRect() const;

private:
    mutable Ref<UiRect> rect;
};

}  // namespace mibbo
