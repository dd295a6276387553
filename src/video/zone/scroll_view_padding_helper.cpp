/*
 * Sets the side padding of a scroll view's content from the screen's aspect ratio. The base values
 * are written first, and screens narrower than the phone shape then get extra on the right, in
 * proportion to the difference.
 */
#include "video/zone/scroll_view_padding_helper.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/ui/layout/layout_groups.h"

namespace mibbo::video {
namespace {

constexpr float kPhoneAspect = 2.17f;
constexpr float kAspectTolerance = 0.01f;
/// From the phone's shape down to 4:3, over which the whole adjustment builds up.
constexpr float kAspectSpan = 0.84f;
constexpr float kWholeAdjustment = 300;

}  // namespace

void ScrollViewPaddingHelper::AdjustForAspectRatio(const SceneObject& scrollView, int basePaddingLeft,
                                                   int basePaddingRight) {
    const Ref<SceneObject> content = scrollView.FindChild("Viewport/Content");
    if (!content) return Log::Warning("[ScrollViewPaddingHelper] Cannot find Viewport/Content in ScrollView");
    const Ref<LayoutGroup> layout = content->Get<LayoutGroup>();
    if (!layout) return Log::Warning("[ScrollViewPaddingHelper] No LayoutGroup found on Content");

    Padding& padding = layout->padding;
    // Both sides are reset from the base on each call, so repeated calls do not add up.
    padding.left = static_cast<float>(basePaddingLeft);
    padding.right = static_cast<float>(basePaddingRight);
    const float aspect = Screen::Aspect();
    // Screens wider than the phone shape also end here, which keeps the adjustment from going
    // negative.
    if (kPhoneAspect - aspect <= kAspectTolerance) {
        return Log::Info("[ScrollViewPaddingHelper] Aspect: {:.2f}, Using base padding: L={}, R={}", aspect,
                         padding.left, padding.right);
    }
    // At 16:9 this is (2.17 - 1.78) / 0.84 * 300, about 140, so a base of 50 becomes 190. Nothing
    // caps it: a screen narrower than 4:3 gets more than 300.
    const float adjustment = (kPhoneAspect - aspect) / kAspectSpan * kWholeAdjustment;
    padding.right += std::nearbyint(adjustment);
    Log::Info("[ScrollViewPaddingHelper] Aspect: {:.2f}, Adjusted padding: L={}, R={} (rightAdj: {:.0f})",
              aspect, padding.left, padding.right, adjustment);
}

}  // namespace mibbo::video
