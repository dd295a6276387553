/*
 * Runs the shelf: its layout, its preview window and the colour and tab of the category in view.
 * The grid is laid out once and then frozen, and offsets measured in it decide both where a jump
 * ends and which category the scroll position falls in. During a jump to a numbered category a
 * flag keeps scroll events from choosing the colour. Previews share one stand and one routine, so
 * a new request, a closed window or a disabled panel stops the load and empties the stand.
 */
#include "rewards/shelf/prize_ui_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_groups.h"
#include "framework/sound/orv_sound_manager.h"
#include "rewards/shelf/prize_loading.h"
#include "rewards/tablet/menu_actions.h"
#include "shell/collection/data_manager.h"

namespace mibbo::rewards {
namespace {

Ref<PrizeUIPanel> instance;

/// A few prizes only look themselves once they have opened; the others stand still.
void PoseForPreview(SceneObject& prize) {
    const Ref<Animator> animator = prize.GetInChildren<Animator>();
    if (!animator) return;
    // The key may stand anywhere in the name, so a copy with something added before or after it
    // still matches.
    const auto isNamed = [&](std::string_view key) { return prize.Name().find(key) != std::string::npos; };
    if (isNamed("pr_kitchen_drawersflower")) {
        animator->Play("appear");
    } else if (isNamed("prize_livingroom_plants")) {
        animator->SetTrigger("touch");
    } else if (isNamed("prize_livingroom_flower")) {
        animator->Play("preview");
    } else {
        animator->SetEnabled(false);
    }
}

}  // namespace

void PrizeUIPanel::Describe(Fields<PrizeUIPanel>& fields) {
    fields.Inherit<UIPanel>();
    fields("m_scrollRect", &PrizeUIPanel::m_scrollRect).Required();
    fields("m_grid", &PrizeUIPanel::m_grid).Required();
    fields("m_contentSizeFilter", &PrizeUIPanel::m_contentSizeFilter).Required();
    fields("m_previewPanel", &PrizeUIPanel::m_previewPanel).Required();
    fields("m_previewItemPos", &PrizeUIPanel::m_previewItemPos).Required();
    fields("m_scrollDuration", &PrizeUIPanel::m_scrollDuration);
    fields("m_colorTarget", &PrizeUIPanel::m_colorTarget);
    fields("m_colorPresets", &PrizeUIPanel::m_colorPresets);
    fields("m_positionObjects", &PrizeUIPanel::m_positionObjects);
    fields("m_categorySwitchPadding", &PrizeUIPanel::m_categorySwitchPadding);
    fields("m_categoryTabs", &PrizeUIPanel::m_categoryTabs);
    fields.Call("HidePreview", &PrizeUIPanel::HidePreview);
}

MIBBO_REGISTER(PrizeUIPanel);

Ref<PrizeUIPanel> PrizeUIPanel::Instance() {
    return instance;
}

float PrizeUIPanel::EdgePadding() {
    return IsPhone() ? 150 : 50;
}

void PrizeUIPanel::OnCreate() {
    UIPanel::OnCreate();
    instance = this;
    // Kept so that each preview starts from the same angle, however the last one was turned.
    m_previewItemRotationOriginal = m_previewItemPos->LocalRotation();
    m_scrollRect->onValueChanged.Connect(this, &PrizeUIPanel::OnScrollValueChanged);
}

void PrizeUIPanel::OnStart() {
    StartRoutine(FreezeLayout());
}

// A shelf that opens again shows where it was left.
void PrizeUIPanel::OnEnable() {
    UpdateColorBasedOnScrollPosition();
}

void PrizeUIPanel::OnDisable() {
    // A glide that is cut short does not reach its own last line, and a flag left set would stop
    // the colour from following the scroll.
    m_isScrollingByButton = false;
    // Makes the next MarkTab play every tab again, not only those that change.
    m_markedTab = -1;
    if (!m_previewPanel) return;
    m_previewPanel->SetActive(false);
    ClearPreviewItem();
}

Routine PrizeUIPanel::FreezeLayout() {
    // The padding must be in place before the grid is switched off, because the grid does no more
    // layout after that.
    m_grid->padding = {.left = EdgePadding(), .right = EdgePadding()};
    UiLayout::Refresh();
    co_await NextFrame{};
    m_grid->SetEnabled(false);
    m_contentSizeFilter->SetEnabled(false);
    // The colour chosen in OnEnable may rest on offsets from before the layout, so it is worked
    // out again.
    UpdateColorBasedOnScrollPosition();
}

void PrizeUIPanel::ShowPreview(std::string nameKey) {
    m_previewPanel->SetActive(true);
    m_previewItemPos->SetLocalRotation(m_previewItemRotationOriginal);
    ClearPreviewItem();
    previewRoutine = StartRoutine(LoadPreview(std::move(nameKey)));
}

void PrizeUIPanel::HidePreview() {
    PlayButtonClick();
    m_previewPanel->SetActive(false);
    ClearPreviewItem();
}

void PrizeUIPanel::ClearPreviewItem() {
    // Stopped before the stand is emptied, or a load that finished later would put its prize on a
    // stand meant to be clear.
    previewRoutine.Stop();
    m_previewItemPos->DestroyChildren();
}

Routine PrizeUIPanel::LoadPreview(std::string nameKey) {
    const Ref<SceneObject> prize = co_await PlacePrize(nameKey, m_previewItemPos);
    if (!prize) co_return;
    PoseForPreview(*prize);
    const auto data = shell::DataManager::Instance()->GetSurpriseEggData(nameKey);
    // A prize without data still shows, at the middle of the stand, but without its own offset or
    // sound.
    if (!data) co_return;
    const shell::PreviewOffsetInfo& offset = data->m_previewCameraOffsetInfo;
    prize->SetLocalPose(offset.m_offsetPos, FromEuler(offset.m_offsetRot), offset.m_localScale);
    // Sounds are counted from 0 here and ids from 1: id 7 plays sound 6.
    framework::OrvSoundManager::Instance()->PlayRewardLocSound(data->id - 1);
}

void PrizeUIPanel::ScrollToLeft(Ref<UiRect> targetRect, int colorIndex, float padding) {
    // Two glides at once would pull the shelf both ways. The flag is cleared as well, since the
    // stopped one no longer can.
    m_scrollRoutine.Stop();
    m_isScrollingByButton = false;
    m_scrollRoutine = StartRoutine(ScrollToLeftRoutine(targetRect, colorIndex, padding));
}

Routine PrizeUIPanel::ScrollToLeftRoutine(Ref<UiRect> targetRect, int colorIndex, float padding) {
    UiLayout::Refresh();
    const std::optional<float> offset = GetLeftOffsetInContent(targetRect);
    if (!offset) co_return;
    const float width = ScrollableWidth();
    // Everything fits, so there is nowhere to glide to, and the division by the width below is
    // avoided.
    if (width == 0) co_return m_scrollRect->SetHorizontalPosition(0);

    m_isScrollingByButton = colorIndex >= 0;
    SetColorByIndex(colorIndex);
    const float start = m_scrollRect->NormalizedPosition().x;
    // With a width of 1000 and a padding of 50, an offset of 900 gives 0.85. An offset of 1200 is
    // held at 1, so a category near the end stops short of the left edge.
    const float goal = std::clamp(*offset - padding, 0.f, width) / width;
    for (float seconds = 0; seconds < m_scrollDuration;) {
        seconds += Time::Delta();
        // Fast at first, then slowing: at half the time an eighth of the way is left, so a glide
        // from 0.2 to 0.6 is already at 0.55.
        const float left = 1 - std::min(seconds / m_scrollDuration, 1.f);
        m_scrollRect->SetHorizontalPosition(glm::mix(goal, start, left * left * left));
        co_await NextFrame{};
    }
    // With a duration of zero the loop does not run and this line makes the whole jump. The flag
    // is cleared only afterwards, so the chosen colour stands.
    m_scrollRect->SetHorizontalPosition(goal);
    m_isScrollingByButton = false;
}

void PrizeUIPanel::SetColorByIndex(int index) {
    // An index of -1 therefore leaves both the colour and the tab as they are.
    if (index < 0 || index >= std::ssize(m_colorPresets)) return;
    if (m_colorTarget) m_colorTarget->color = m_colorPresets[index];
    MarkTab(index);
}

// Only the tabs that change are played, or every tab when the panel has just come back.
void PrizeUIPanel::MarkTab(int index) {
    if (index == m_markedTab) return;
    for (int i = 0; i < std::ssize(m_categoryTabs); ++i) {
        if (!m_categoryTabs[i]) continue;
        if (i == index) {
            // Going from tab 1 to tab 3 plays "chosen" on 3 and "plain" on 1, and leaves the rest
            // alone.
            m_categoryTabs[i]->Play("chosen");
        } else if (i == m_markedTab || m_markedTab < 0) {
            m_categoryTabs[i]->Play("plain");
        }
    }
    m_markedTab = index;
}

void PrizeUIPanel::OnScrollValueChanged(Vec2) {
    if (!m_isScrollingByButton) UpdateColorBasedOnScrollPosition();
}

void PrizeUIPanel::UpdateColorBasedOnScrollPosition() {
    if (m_colorPresets.size() != m_positionObjects.size()) return;
    const float width = ScrollableWidth();
    if (width == 0) return SetColorByIndex(0);

    // The left edge of the view in the content's units, plus a little, so that a category counts
    // just before it gets there. At 0.6 of 1000 with a padding of 5, the reach is 605.
    const float reach = std::clamp(m_scrollRect->NormalizedPosition().x, 0.f, 1.f) * width +
                        std::max(m_categorySwitchPadding, 0.f);
    int inView = 0;
    std::optional<float> furthest;
    for (int i = 0; i < std::ssize(m_positionObjects); ++i) {
        const std::optional<float> offset = GetLeftOffsetInContent(m_positionObjects[i]);
        // An empty `furthest` is less than any offset, so the first one within reach is taken.
        // After that only a larger one wins, so the rectangles need not be sorted, and of two
        // equal ones the earlier stays.
        if (!offset || *offset > reach || offset <= furthest) continue;
        furthest = offset;
        inView = i;
    }
    SetColorByIndex(inView);
}

float PrizeUIPanel::ScrollableWidth() const {
    return std::max(m_scrollRect->content->Size().x - m_scrollRect->Viewport().Size().x, 0.f);
}

std::optional<float> PrizeUIPanel::GetLeftOffsetInContent(const Ref<UiRect>& targetRect) const {
    UiRect& content = *m_scrollRect->content;
    if (!targetRect || !targetRect->Object().IsWithin(content.Object())) return std::nullopt;
    // Local x is measured from the pivot. With a width of 2000 and a pivot of 0.5, a corner at
    // -700 lies 300 from the left edge.
    return content.Object().ToLocal(targetRect->WorldCorners().front()).x +
           content.Size().x * content.Pivot().x;
}

}  // namespace mibbo::rewards
