/*
 * Fits an orthographic camera to a reference area: the roots are scaled once, at creation, and the
 * lens is set then and at every late update, so that it follows the window's shape.
 */
#include "engine/render/pixel_view.h"

#include <algorithm>

#include "engine/core/json.h"

namespace mibbo {

MIBBO_REGISTER(PixelView);

void PixelView::Describe(Fields<PixelView>& fields) {
    fields("camera", &PixelView::camera).Required();
    fields("referenceSize", &PixelView::referenceSize);
    fields("pixelsPerUnit", &PixelView::pixelsPerUnit);
    fields("roots", &PixelView::roots);
}

void PixelView::Check() const {
    if (pixelsPerUnit <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0)
        throw DataError("a PixelView needs a reference size and pixels per unit above 0");
}

float PixelView::HalfHeightFor(float aspect) const {
    // With 1920 by 1080 at 100 pixels per unit, a square window gets 1920 / 1 / 2 / 100 = 9.6, and
    // one of 16:9 or wider gets 5.4.
    const float reference = referenceSize.x / referenceSize.y;
    // A narrower window keeps the reference's width, and so sees more above and below.
    const float height = aspect < reference ? referenceSize.x / aspect : referenceSize.y;
    return height / 2 / pixelsPerUnit;
}

void PixelView::OnCreate() {
    for (const Ref<SceneObject>& root : roots) root->SetLocalScale(Vec3(UnitScale()));
    Fit();
}

void PixelView::Fit() {
    camera->orthographic = true;
    // The floor keeps an aspect of 0 from dividing by zero.
    camera->orthographicSize = HalfHeightFor(std::max(camera->Aspect(), 0.01f));
}

}  // namespace mibbo
