#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_rect.h"

namespace mibbo {

enum class ScrollEnds { Elastic, Clamped };
MIBBO_ENUM(ScrollEnds, Elastic, Clamped);

/// Lets a finger move `content` behind `viewport`, which is its own rectangle unless set. Content that is
/// smaller than the viewport rests at the side that its pivot names.
class ScrollView : public UiComponent, public IDrag, public IWheel {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// 0 when the content's left or bottom edge shows, 1 at its right or top; beyond while stretched.
    Vec2 NormalizedPosition() const;
    /// These also stop the movement along their axis.
    void SetHorizontalPosition(float normalized) { SetPosition(0, normalized); }
    void SetVerticalPosition(float normalized) { SetPosition(1, normalized); }
    void StopMovement() { velocity = Vec2{0}; }
    bool IsDragging() const { return finger.has_value(); }
    UiRect& Viewport() const { return viewport ? *viewport : GetRect(); }

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Ref<UiRect> content;
    Ref<UiRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollEnds ends = ScrollEnds::Elastic;
    float springSeconds = 0.1f;
    bool inertia = true;
    /// The share of its speed that is left after a second.
    float glide = 0.135f;
    Vec2 velocity{0};  ///< Units a second.
    /// Gives `NormalizedPosition`, in each frame in which the content has moved.
    Event<Vec2> onValueChanged;
    Event<> onBeginDrag;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The content's anchored positions at the two ends. `high` is normalised position 0.
    struct Range {
        Vec2 low;
        Vec2 high;
    };

    Range Travel() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void SetPosition(int axis, float normalized);
    void Coast();

    std::optional<int> finger;
    Vec2 grabbedAt{0};
    Vec2 positionWhenGrabbed{0};
    Vec2 lastPosition{0};
};

}  // namespace mibbo
