#pragma once

#include "engine/ui/ui_rect.h"

namespace mibbo {

class UiPainter;

/// Something that a canvas shows in a rectangle. One that overrides `OnCreate` must call this one's too.
class Graphic : public UiComponent {
public:
    static void Describe(Fields<Graphic>& fields);

    /// The size that its content asks for.
    virtual Vec2 PreferredSize() const = 0;
    virtual void Paint(UiPainter& painter) const = 0;

    Color color = kWhite;
    /// Whether a touch stops here, however transparent it is, and goes to the handlers on or above its
    /// object.
    bool takesTouches = true;
    /// When false, the masks above it do not cut it.
    bool maskable = true;
    /// Shows only outside the nearest `Mask` above it.
    bool outsideMask = false;

protected:
    void OnCreate() override { GetRect(); }
};

/// Cuts what is below its object to its rectangle, upright on the screen. Cheaper than a `Mask`.
class RectMask final : public UiComponent {
protected:
    void OnCreate() override { GetRect(); }
};

/// Cuts what is below its object to the shape of the object's image, and touches to its rectangle.
class Mask final : public UiComponent {
public:
    static void Describe(Fields<Mask>& fields);

    bool showsImage = true;
};

}  // namespace mibbo
