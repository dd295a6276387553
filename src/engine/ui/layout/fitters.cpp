/*
 * Sizes rectangles to their content, to a fixed shape or to the screen's safe area. A layout pass
 * runs `FitToContent` from the innermost object outwards, then `Arrange` from the outermost
 * inwards, and repeats while sizes change, so a rule should give the same result when run again.
 */
#include "engine/ui/layout/fitters.h"

#include "engine/core/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_groups.h"

namespace mibbo {

MIBBO_REGISTER(ContentFitter);
MIBBO_REGISTER(AspectFitter);
MIBBO_REGISTER(SafeArea);

void ContentFitter::Describe(Fields<ContentFitter>& fields) {
    fields("width", &ContentFitter::width);
    fields("height", &ContentFitter::height);
}

void ContentFitter::FitToContent() {
    const Vec2 size = GetRect().Size();
    Vec2 preferred = size;
    // A layout group wins over a graphic on the same object; with neither, the size stays.
    if (const auto* group = Object().Find<LayoutGroup>()) {
        preferred = group->PreferredSize();
    } else if (const auto* graphic = Object().Find<Graphic>()) {
        preferred = graphic->PreferredSize();
    }
    const Vec2 wanted(width ? preferred.x : size.x, height ? preferred.y : size.y);
    if (wanted != size) GetRect().SetSize(wanted);
}

void AspectFitter::Describe(Fields<AspectFitter>& fields) {
    fields("mode", &AspectFitter::mode);
    fields("aspect", &AspectFitter::aspect);
}

void AspectFitter::Arrange() {
    const Graphic* graphic = aspect > 0 ? nullptr : Object().Find<Graphic>();
    const Vec2 shape = graphic ? graphic->PreferredSize() : Vec2(aspect, 1);
    // With `aspect` 0 and no graphic the shape is 0 by 1, and the rectangle is left alone.
    if (shape.x <= 0 || shape.y <= 0) return;
    UiRect& rect = GetRect();
    if (mode == AspectMode::FromWidth || mode == AspectMode::FromHeight) {
        rect.SetSize(shape * (rect.Size() / shape)[mode == AspectMode::FromWidth ? 0 : 1]);
        return;
    }
    // Fills the parent first, so that the size read next is the parent's and not the last fitted
    // one. For a square in 400 by 200, fitting gives 200 and covering 400.
    rect.FillParent();
    const Vec2 room = rect.Size() / shape;
    rect.SetSize(shape *
                 (mode == AspectMode::FitParent ? std::min(room.x, room.y) : std::max(room.x, room.y)));
}

void SafeArea::Arrange() {
    const Vec2 screen = glm::max(Screen::Size(), 1);
    GetRect().SetAnchor({Screen::SafeArea().Min() / screen, Screen::SafeArea().Max() / screen});
    GetRect().SetOffsets(Vec2{0}, Vec2{0});
}

}  // namespace mibbo
