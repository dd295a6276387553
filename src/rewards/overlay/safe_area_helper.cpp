/*
 * Turns the screen's safe area into fractions of the screen and writes them into this object's
 * anchors, so that what it holds keeps clear of notches and rounded corners. An axis or an edge
 * that is switched off keeps the anchor it already had.
 */
#include "engine/core/screen.h"
#include "engine/ui/ui_rect.h"

namespace mibbo::rewards {

/// Fits its anchors to the screen's safe area, once, when it starts.
class SafeAreaHelper final : public UiComponent {
public:
    static void Describe(Fields<SafeAreaHelper>& fields) {
        fields("useX", &SafeAreaHelper::useX);
        fields("useY", &SafeAreaHelper::useY);
        fields("useAnchorMin", &SafeAreaHelper::useAnchorMin);
        fields("useAnchorMax", &SafeAreaHelper::useAnchorMax);
    }

private:
    void OnStart() override {
        const Rect safe = Screen::SafeArea();
        const Vec2 screen{Screen::Size()};
        Anchor anchor = GetRect().GetAnchor();
        for (const int axis : {0, 1}) {
            if (!(axis == 0 ? useX : useY)) continue;
            // On a screen 2000 wide whose safe area runs from 100 to 1900, the x anchors become
            // 0.05 and 0.95.
            if (useAnchorMin) anchor.min[axis] = safe.Min()[axis] / screen[axis];
            if (useAnchorMax) anchor.max[axis] = safe.Max()[axis] / screen[axis];
        }
        GetRect().SetAnchor(anchor);
    }

    bool useX = true;
    bool useY = true;
    bool useAnchorMin = true;
    bool useAnchorMax = true;
};

MIBBO_REGISTER(SafeAreaHelper);

}  // namespace mibbo::rewards
