/*
 * Shows the dishes that suit the chosen pot and puts the tapped one on the table. The panel hands
 * its list to the scroll view, whose cells each send their id as a message; the panel looks that
 * id up in the same list, loads the template and places it. ShowPanel has to run before the panel
 * starts, because the list is chosen only then. While a dish loads, further taps are dropped.
 */
#include "games/cooking/container_choice.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "framework/messages/msg.h"
#include "games/cooking/container_ctrl.h"
#include "games/cooking/container_tool.h"
#include "games/cooking/cooking_game_framework.h"

namespace mibbo::games::cooking {

namespace {

constexpr char kSelectContainer[] = "SelectContainer";

std::string Lower(std::string text) {
    // The parameter is unsigned because `tolower` is undefined for negative values, which a plain
    // `char` can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

MIBBO_REGISTER(ContainerScrollView);
MIBBO_REGISTER(ContainerCellView);
MIBBO_REGISTER(SelectContainerPanel);

void ContainerData::Describe(Fields<ContainerData>& fields) {
    fields("id", &ContainerData::id);
    fields("sprite", &ContainerData::sprite);
}

void ContainerScrollView::Describe(Fields<ContainerScrollView>& fields) {
    fields("downScroller", &ContainerScrollView::downScroller).Required();
    fields("downCellViewTemplate", &ContainerScrollView::downCellViewTemplate).Required();
    fields("cellSize", &ContainerScrollView::cellSize);
}

Routine ContainerScrollView::Init() {
    downScroller->SetSource(this);
    co_await NextFrame{};
    // From here the list asks this view for its count and cells, so `containerDataList` must be
    // filled by now; the panel does so before it starts this routine.
    downScroller->ReloadData(0);
}

UiRect& ContainerScrollView::GetCellView(RecyclingList& list, int index) {
    UiRect& cell = list.GetCellView(*downCellViewTemplate);
    if (const Ref<ContainerCellView> view = cell.Object().Get<ContainerCellView>())
        view->SetIndex(containerDataList.at(index));
    return cell;
}

void ContainerCellView::Describe(Fields<ContainerCellView>& fields) {
    fields("img", &ContainerCellView::img).Required();
    fields.Call("Press", &ContainerCellView::Press);
}

// Replaces the data and the picture together, so that Press sends the id of the picture on show.
void ContainerCellView::SetIndex(const ContainerData& entry) {
    data = entry;
    img->picture = entry.sprite;
    // Has to follow the new picture, whose size it takes.
    img->SetNativeSize();
}

void ContainerCellView::Press() {
    // The message name doubles as the key in the map; SelectContainer reads the id back under the
    // same key.
    framework::Msg::Send(kSelectContainer, SelectContainerMap{{kSelectContainer, data.id}});
}

void SelectContainerPanel::Describe(Fields<SelectContainerPanel>& fields) {
    fields("containerScrollView", &SelectContainerPanel::containerScrollView).Required();
    fields("smokeEffect", &SelectContainerPanel::smokeEffect);
    fields("ObjParent", &SelectContainerPanel::ObjParent).Required();
    fields("tool", &SelectContainerPanel::tool);
    fields("cookingPotEffectPos", &SelectContainerPanel::cookingPotEffectPos);
    fields("fryingPanEffectPos", &SelectContainerPanel::fryingPanEffectPos);
    fields("cookingPot_containerDataList", &SelectContainerPanel::cookingPot_containerDataList);
    fields("fryingPan_containerDataList", &SelectContainerPanel::fryingPan_containerDataList);
}

void SelectContainerPanel::OnStart() {
    framework::Msg::Add(kSelectContainer, this, &SelectContainerPanel::SelectContainer);
    if (potType == PotType::FryingPan) containerScrollView->containerDataList = fryingPan_containerDataList;
    if (potType == PotType::CookingPot) containerScrollView->containerDataList = cookingPot_containerDataList;
    StartRoutine(containerScrollView->Init());
}

void SelectContainerPanel::ShowPanel(PotType type) {
    potType = type;
    // Counts the dishes placed since the panel was shown; at zero, the next one brings up the
    // finish button.
    selectFirst = 0;
}

void SelectContainerPanel::SelectContainer(SelectContainerMap choice) {
    if (isLoadingContainer) return;
    const std::string& id = choice[kSelectContainer];
    if (currentContainerData && currentContainerData->id == id) return;
    const std::vector<ContainerData>& listed = containerScrollView->containerDataList;
    const auto entry = std::ranges::find(listed, id, &ContainerData::id);
    // An id outside the list shown is ignored, so a bowl cannot be chosen while the plates are
    // listed.
    if (entry == listed.end()) return;
    // OnDisable clears the loading flag, so an earlier routine may still be waiting when a new
    // choice gets this far. Stopping it keeps two dishes from being placed.
    selectContainerRoutine.Stop();
    selectContainerRoutine = StartRoutine(SelectContainerRoutine(*entry));
}

// `entry` is a copy because the routine runs on over several frames, after the call that found it
// in the list has returned.
Routine SelectContainerPanel::SelectContainerRoutine(ContainerData entry) {
    isLoadingContainer = true;
    // The old dish goes before the new one is loaded, so CurrentObj is empty in between and
    // callers have to allow for that.
    CleanupCurrentHandle();
    auto loading = Assets::LoadAsync<Template>(entry.id);
    while (!loading.IsDone()) co_await NextFrame{};
    if (loading.Succeeded()) {
        SceneObject& made = loading.Value()->Instantiate(ObjParent.Get());
        currentObj = &made;
        currentContainerData = entry;
        if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
            game->PlaySound(CookingGameSoundNames::Plate_In);
        made.SetActive(true);
        // Sent for the first dish alone; swapping it for another does not ask for the button
        // again.
        if (selectFirst == 0) framework::Msg::Send(CookingMsg::ShowFinishSelectContainerBtn, currentObj);
        ++selectFirst;
        if (const Ref<ContainerCtrl> container = made.Get<ContainerCtrl>()) {
            // Init must come first: it notes the scale that the animation grows back to, and the
            // animation begins by setting the scale to zero.
            container->Init(entry, tool);
            container->AppearAnimation();
        }
        // The case of the id does not matter: "Bowl" and "bowl" both puff at the stew pot's point.
        // With neither word, or without the matching point, the puff appears at the origin.
        const std::string lower = Lower(entry.id);
        const Vec3 puff =
            lower.find("bowl") != std::string::npos && cookingPotEffectPos   ? cookingPotEffectPos->Position()
            : lower.find("plate") != std::string::npos && fryingPanEffectPos ? fryingPanEffectPos->Position()
                                                                             : Vec3{0};
        StartRoutine(PlaySmokeEffect(puff));
    } else {
        Log::Error("[SelectContainerPanel] No dish {}", entry.id);
    }
    isLoadingContainer = false;
}

Routine SelectContainerPanel::PlaySmokeEffect(Vec3 point) {
    if (!smokeEffect) co_return;
    SceneObject& puff = smokeEffect->Object();
    puff.SetPosition(point);
    // Clears the particles of the last puff, so that Play starts afresh at the new point.
    smokeEffect->StopAndClear();
    puff.SetActive(true);
    smokeEffect->Play();
    co_await Seconds{1};
    puff.SetActive(false);
}

void SelectContainerPanel::CleanupCurrentHandle() {
    if (currentObj) currentObj->Destroy();
    // Emptied at once, so a second cleanup finds nothing to destroy.
    currentObj = nullptr;
}

}  // namespace mibbo::games::cooking
