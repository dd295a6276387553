#pragma once

#include "engine/ui/ui_rect.h"

namespace mibbo::shell {

/// Slides a piece of scenery to the left, and brings it back on the right once it has left the area.
class UIScrollLooper final : public UiComponent {
public:
    static void Describe(Fields<UIScrollLooper>& fields);

    Ref<UiRect> playArea;
    /// Without one, it moves its own rectangle.
    Ref<UiRect> target;
    float speed = 200;
    float extraRightOffset = 0;

private:
    void OnUpdate() override;
};

}  // namespace mibbo::shell
