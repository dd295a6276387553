/*
 * Lays pages out side by side in a scroll view's content and moves between them by setting the
 * scroll position. InitPage computes the geometry and a scroll value for each page, which the
 * jumps and glides then look up. OnUpdate watches the first touch and, on release, lets JudgeSwipe
 * choose a page for OnSwipePage, which starts the glide routine. While a glide runs, touches are
 * ignored.
 */
#include "framework/paging/scroll_page_handler.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/pointers.h"

namespace mibbo::framework {

void ScrollPageHandler::Describe(Fields<ScrollPageHandler>& fields) {
    fields("m_canvas", &ScrollPageHandler::m_canvas);
    fields("m_scrollRect", &ScrollPageHandler::m_scrollRect).Required();
    fields("m_pages", &ScrollPageHandler::m_pages);
    fields("m_contentRoot", &ScrollPageHandler::m_contentRoot).Required();
    fields("swipeTime", &ScrollPageHandler::swipeTime);
    fields("swipeDistance", &ScrollPageHandler::swipeDistance);
    fields("aniCurve", &ScrollPageHandler::aniCurve);
    fields("m_horizontal", &ScrollPageHandler::m_horizontal);
    fields("m_draggalbe", &ScrollPageHandler::m_draggalbe);
    fields("m_fullSize", &ScrollPageHandler::m_fullSize);
    fields("m_resolutionTarget", &ScrollPageHandler::m_resolutionTarget);
    fields.Call("OnSwipePage", &ScrollPageHandler::OnSwipePage);
}

void ScrollPageHandler::OnCreate() {
    m_resolution = m_fullSize ? Screen::Size() : m_resolutionTarget;
    InitPage();
    if (m_fullSize) Screen::Resized().Connect(this, &ScrollPageHandler::FollowScreen);
}

void ScrollPageHandler::OnStart() {
    // A glide begun before the start is left to finish rather than cut short by a jump.
    if (!m_pages.empty() && !isSwipeMode()) SetScrollBarValue(currentPage);
}

void ScrollPageHandler::FollowScreen() {
    // Saved first, because InitPage sets the current page back to 0.
    const int page = currentPage;
    m_resolution = Screen::Size();
    InitPage();
    if (!m_pages.empty()) SetScrollBarValue(page);
}

void ScrollPageHandler::InitPage() {
    m_scrollRect->SetEnabled(m_draggalbe);
    m_scrollRect->horizontal = m_horizontal;
    m_scrollRect->vertical = !m_horizontal;

    Vec2 pageSize(m_resolution);
    if (m_fullSize) {
        if (!m_canvas) m_canvas = Object().GetInParents<Canvas>();
        // The canvas must be fitted before its scale factor is read. The factor turns pixels into
        // canvas units: 1080 pixels at a factor of 2 make 540 units.
        m_canvas->Fit();
        pageSize /= m_canvas->ScaleFactor();
    }
    const float pageUnit = m_horizontal ? pageSize.x : pageSize.y;
    const float lastPage = std::max(static_cast<float>(m_pages.size()) - 1, 0.f);
    const float length = pageUnit * lastPage;
    // The content outgrows its parent by all pages but one: three pages of 400 give a length of
    // 800. A row grows to the right, a column downwards.
    m_contentRoot->SetOffsets({0, m_horizontal ? 0 : -length}, {m_horizontal ? length : 0, 0});

    scrollPageValues.clear();
    for (const Ref<UIPageBase>& page : m_pages) {
        const auto index = static_cast<float>(scrollPageValues.size());
        const float before = pageUnit * index;
        page->Object().SetParent(&m_contentRoot->Object(), Keep::LocalPose);
        if (m_horizontal) {
            // Offsets count from the content's edges. With three pages of 400, page 1 gets 400 on
            // the left and -400 on the right, which leaves 400 of the 1200.
            page->rectTransfrom().SetOffsets({before, 0}, {before - length, 0});
        } else {
            page->rectTransfrom().SetOffsets({0, length - before}, {0, -before});
        }
        // Three pages get 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero for a single
        // page.
        scrollPageValues.push_back(index / std::max(lastPage, 1.f));
    }
    currentPage = 0;
}

void ScrollPageHandler::InitPage(std::vector<Ref<UIPageBase>> pages) {
    // A running glide looks up its page's scroll value in each frame, and that page may not exist
    // in the new set.
    m_coOnSwipeOneStep.Stop();
    m_pages = std::move(pages);
    InitPage();
    SetScrollPosition(0);
}

void ScrollPageHandler::ApplyResolutionPage() {
    StartAfter(0, [this] { InitPage(); });
}

float ScrollPageHandler::ScrollPosition() const {
    const Vec2 position = m_scrollRect->NormalizedPosition();
    // The vertical position is 1 at the top, where page 0 lies, so it is turned round here and in
    // SetScrollPosition.
    return m_horizontal ? position.x : 1 - position.y;
}

void ScrollPageHandler::SetScrollPosition(float position) {
    if (m_horizontal) {
        m_scrollRect->SetHorizontalPosition(position);
    } else {
        m_scrollRect->SetVerticalPosition(1 - position);
    }
}

void ScrollPageHandler::SetScrollBarValue(int index) {
    // The lookup throws before `currentPage` changes, for a negative index too, which becomes a
    // huge one.
    SetScrollPosition(scrollPageValues.at(index));
    currentPage = index;
}

void ScrollPageHandler::OnSwipePage(int index) {
    if (scrollPageValues.empty()) InitPage();
    if (!Object().IsActive()) return SetScrollBarValue(index);
    if (index < 0 || index >= std::ssize(scrollPageValues)) throw std::out_of_range("no such page");
    // Set at the start, so pageIndex() already names the destination during the glide.
    currentPage = index;
    // Two glides at once would both write the scroll position.
    m_coOnSwipeOneStep.Stop();
    m_coOnSwipeOneStep = StartRoutine(OnSwipeOneStep(index));
}

void ScrollPageHandler::OnUpdate() {
    if (!m_draggalbe || isSwipeMode() || Input::TouchCount() == 0) return;
    const Touch& touch = Input::GetTouch(0);
    // Stays set once the finger has been over a page's target, so the release itself may happen
    // elsewhere.
    touchedPage = touchedPage || IsOverPage(touch.position);
    if (Input::TouchCount() != 1) return;
    if (touch.phase == TouchPhase::Began) startTouchX = touch.position.x;
    if (touch.phase == TouchPhase::Ended && std::exchange(touchedPage, false)) JudgeSwipe(touch.position.x);
}

bool ScrollPageHandler::IsOverPage(Vec2 screenPoint) const {
    return std::ranges::any_of(Pointers::Raycast(screenPoint), [&](const Ref<SceneObject>& hit) {
        return std::ranges::any_of(m_pages,
                                   [&](const Ref<UIPageBase>& page) { return page->IsRaycastTarget(hit); });
    });
}

void ScrollPageHandler::JudgeSwipe(float endTouchX) {
    // With a distance of 50, a touch from 300 to 270 glides back to the current page, and one from
    // 300 to 240 goes on to the next.
    if (std::abs(startTouchX - endTouchX) < swipeDistance) return OnSwipePage(currentPage);
    const int next = currentPage + (startTouchX < endTouchX ? -1 : 1);
    if (next >= 0 && next < std::ssize(scrollPageValues)) OnSwipePage(next);
}

Routine ScrollPageHandler::OnSwipeOneStep(int index) {
    const float start = ScrollPosition();
    // The scroll view is on for the glide even where dragging is off; the setting returns after
    // the loop.
    m_scrollRect->SetEnabled(true);
    for (float elapsed = 0, percent = 0; percent < 1; elapsed += Time::Delta()) {
        // A `swipeTime` of 0.2 and frames of 0.1 give 0, 0.5 and 1. A time of zero or less goes
        // straight to 1 and avoids the division.
        percent = swipeTime > 0 ? elapsed / swipeTime : 1;
        SetScrollPosition(Lerp(start, scrollPageValues.at(index), aniCurve(percent)));
        co_await NextFrame{};
    }
    m_scrollRect->SetEnabled(m_draggalbe);
    if (callbackSwipeComplete) callbackSwipeComplete(index);
}

MIBBO_REGISTER(ScrollPageHandler);

}  // namespace mibbo::framework
