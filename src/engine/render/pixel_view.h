#pragma once

// An orthographic camera over a screen laid out in reference pixels, as a flat game is drawn: `pixelsPerUnit`
// of them to a world unit, the reference's middle on the camera's own x and y, and the whole reference in
// view whatever the window's shape, with more to see along one axis. Each of `roots` is scaled so that one of
// its local units is one reference pixel, so its children are placed, sized and moved in pixels while rays,
// touches and flat colliders work in world units.
//
// The lens is set as the component is created and again after every update, before anything is drawn.

#include <vector>

#include "engine/render/camera.h"

namespace mibbo {

class PixelView final : public Component {
public:
    static void Describe(Fields<PixelView>& fields);

    /// Half of the world height that a window of this aspect (width over height) shows.
    float HalfHeightFor(float aspect) const;
    /// Of a world unit, one reference pixel.
    float UnitScale() const { return 1 / pixelsPerUnit; }

    Ref<Camera> camera;
    Vec2 referenceSize{1920, 1080};
    float pixelsPerUnit = 100;
    std::vector<Ref<SceneObject>> roots;

    void Check() const override;

private:
    void OnCreate() override;
    void OnLateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace mibbo
