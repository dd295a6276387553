/*
 * Turns a press on a row of pictures into a new vegetable above the board. The scroll view
 * supplies the recycling list with cells and hands out spawn points, while each cell follows its
 * own press and decides between scrolling and making. Making loads the template by id, places it
 * at the next spawn point and puts it through the same drop as a dragged piece. The cell switches
 * scrolling off when it makes something, and the message sent by a moving finger switches it on
 * again.
 */
#include "games/cooking/ingredient_shelf.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "framework/messages/msg.h"
#include "games/cooking/cooking_game_framework.h"
#include "games/cooking/ingredient_ctrl.h"

namespace mibbo::games::cooking {

MIBBO_REGISTER(IngredientScrollView);
MIBBO_REGISTER(IngredientCellView);
MIBBO_REGISTER(SelectIngredientPanel);

void IngredientData::Describe(Fields<IngredientData>& fields) {
    fields("id", &IngredientData::id);
    fields("sprite", &IngredientData::sprite);
}

void IngredientScrollView::Describe(Fields<IngredientScrollView>& fields) {
    fields("downScroller", &IngredientScrollView::downScroller).Required();
    fields("downCellViewTemplate", &IngredientScrollView::downCellViewTemplate).Required();
    fields("ingredientDataList", &IngredientScrollView::ingredientDataList);
    fields("createPosList", &IngredientScrollView::createPosList);
    fields("cellSize", &IngredientScrollView::cellSize);
    fields("startPosition", &IngredientScrollView::startPosition);
}

Routine IngredientScrollView::Init() {
    framework::Msg::Add(CookingMsg::OpenSelectIngredientScrollView, this,
                        &IngredientScrollView::OpenSelectIngredientScrollView);
    // The source must be in place before ReloadData, since the list takes its cells from it.
    downScroller->SetSource(this);
    co_await NextFrame{};
    downScroller->ReloadData(startPosition);
}

void IngredientScrollView::OpenSelectIngredientScrollView() {
    downScroller->SetScrollEnabled(true);
}

// Scrolling is acting too, so the hand that shows how to pick a vegetable goes.
void IngredientScrollView::OnUpdate() {
    if (!downScroller->IsScrolling()) return;
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
        game->CheckGuide(CookingStep::SelectIngredient);
}

UiRect& IngredientScrollView::GetCellView(RecyclingList& list, int index) {
    UiRect& cell = list.GetCellView(*downCellViewTemplate);
    if (const Ref<IngredientCellView> view = cell.Object().Get<IngredientCellView>())
        view->SetIndex(ingredientDataList.at(index));
    return cell;
}

// With the five default points, calls one to five return them in order and from the sixth on the
// choice is random. An empty list gives the origin.
Vec3 IngredientScrollView::GetNextCreatePos() {
    if (createPosList.empty()) return Vec3{0};
    if (hasCompletedFirstRound) return Random::Game().Pick(createPosList);
    const Vec3 point = createPosList.at(createPosIndex);
    if (++createPosIndex >= std::ssize(createPosList)) {
        createPosIndex = 0;
        hasCompletedFirstRound = true;
    }
    return point;
}

void IngredientCellView::Describe(Fields<IngredientCellView>& fields) {
    fields("bg_Img", &IngredientCellView::bg_Img);
    fields("img", &IngredientCellView::img).Required();
}

void IngredientCellView::SetIndex(const IngredientData& entry) {
    data = entry;
    if (bg_Img) bg_Img->SetNativeSize();
    img->picture = entry.sprite;
    img->SetNativeSize();
    // Cells are reused for other pictures, so a press that began on the old one must not go on to
    // make the new one.
    isTracking = false;
}

void IngredientCellView::OnPointerDown(const PointerEvent& event) {
    isTracking = true;
    downPosition = event.position;
    downTime = Time::Now();
}

void IngredientCellView::OnUpdate() {
    if (!isTracking) return;
    // Measured straight from where the press began, not along the finger's path. After 0.4 seconds
    // and 6 units a vegetable is made; at 12 units the press becomes a scroll, however long it has
    // lasted. A short, still press is looked at again next frame.
    const float moved = glm::distance(downPosition, Input::PointerPosition());
    if (Time::Now() - downTime > CLICK_TIME_THRESHOLD && moved < CLICK_MOVE_THRESHOLD) {
        if (!createIngredientRoutine.IsRunning()) createIngredientRoutine = StartRoutine(ConfirmClick());
    } else if (moved >= CLICK_MOVE_THRESHOLD) {
        isTracking = false;
        framework::Msg::Send(CookingMsg::OpenSelectIngredientScrollView);
    }
}

Routine IngredientCellView::ConfirmClick() {
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
        game->CheckGuide(CookingStep::SelectIngredient);
    // Cleared before the first wait, so the same press cannot start another vegetable once this
    // routine ends.
    isTracking = false;
    if (!parentScrollView) parentScrollView = Object().GetInParents<IngredientScrollView>();
    parentScrollView->downScroller->SetScrollEnabled(false);
    auto loading = Assets::LoadAsync<Template>(data.id);
    while (!loading.IsDone()) co_await NextFrame{};
    if (!loading.Succeeded()) {
        Log::Error("[IngredientCellView] No vegetable {}", data.id);
        co_return;
    }
    SceneObject& made = loading.Value()->Instantiate(parentScrollView->GetNextCreatePos(), kNoRotation);
    if (const Ref<IngredientCtrl> piece = made.Get<IngredientCtrl>()) {
        piece->canDrag = true;
        // The drop test looks straight down from the spawn point, so each point must lie above the
        // board, or the new vegetable is destroyed at once.
        piece->EndDragSelf();
    }
}

void SelectIngredientPanel::Describe(Fields<SelectIngredientPanel>& fields) {
    fields("ingredientScrollView", &SelectIngredientPanel::ingredientScrollView).Required();
}

void SelectIngredientPanel::OnStart() {
    StartRoutine(ingredientScrollView->Init());
}

}  // namespace mibbo::games::cooking
