/*
 * Builds the shelf page and links its slots to the screen that shows the preview. The slots are
 * added first with AddSlot, then MakeShelves counts them and adds the boards, so a slot added
 * later is not counted. SetSurpriseEgg must come before the first tap on a collected toy, because
 * the tap is passed on to that screen.
 */
#include "rewards/collection_room/surprise_egg_collection.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_groups.h"
#include "rewards/collection_room/content_surprise_egg.h"
#include "rewards/collection_room/gamble_collection_item.h"

namespace mibbo::rewards {
namespace {

Routine PlayAfterAMoment(Ref<GambleCollectionItem> slot) {
    co_await Seconds(2);
    co_await slot->StartRoutine(slot->PlayOnce());
}

}  // namespace

MIBBO_REGISTER(CollectionShelfItem);

void SurpriseEggCollection::Describe(Fields<SurpriseEggCollection>& fields) {
    using Self = SurpriseEggCollection;
    fields("m_gambleCollectionItem", &Self::m_gambleCollectionItem).Required();
    fields("m_collectionShelfItem", &Self::m_collectionShelfItem).Required();
    fields("m_scrollRect", &Self::m_scrollRect).Required();
    fields("m_gridItems", &Self::m_gridItems).Required();
    fields("m_conentFitterItems", &Self::m_conentFitterItems).Required();
    fields("m_collectionBG", &Self::m_collectionBG).Required();
    fields("m_collectionShelfGroup", &Self::m_collectionShelfGroup).Required();
}
MIBBO_REGISTER(SurpriseEggCollection);

void SurpriseEggCollection::SetSurpriseEgg(ContentSurpriseEgg& screen) {
    m_surpriseEgg = screen;
}

GambleCollectionItem& SurpriseEggCollection::AddSlot() {
    const auto slot = m_gambleCollectionItem->Instantiate(&m_gridItems->Object()).Get<GambleCollectionItem>();
    slot->button()->onClick.Connect(this, [this, slot] { OnClick_CollectionItem(*slot); });
    return *m_listSurpriseEggData.emplace_back(slot);
}

Routine SurpriseEggCollection::MakeShelves() {
    co_await NextFrame();
    UiLayout::Refresh();
    // The layout is worked out once and the two components are then switched off, so they
    // rearrange nothing while the boards are added and the background is moved.
    m_conentFitterItems->SetEnabled(false);
    m_gridItems->SetEnabled(false);
    // Adding one before halving rounds up: seven slots give 8 / 2 = 4 boards. Four slots give 2,
    // which the minimum raises to 3.
    const int boards =
        std::max(COLLECTION_SHELF_MIN_COUNT, static_cast<int>(m_listSurpriseEggData.size() + 1) / 2);
    for (int board = 0; board < boards; ++board)
        m_collectionShelfItem->Instantiate(m_collectionShelfGroup.Get());
    m_collectionBG->SetParent(&m_scrollRect->content->Object(), Keep::LocalPose);
    m_collectionBG->SetAsFirstSibling();
}

void SurpriseEggCollection::OnClick_CollectionItem(const GambleCollectionItem& slot) const {
    // A collected slot has a prize, since GambleCollectionItem::Set derives the flag from it, so
    // csv() can be dereferenced here.
    if (slot.collected()) m_surpriseEgg->ShowPreviewCollectionItem(*slot.csv());
}

void SurpriseEggCollection::SetRandomAnimation() {
    m_coPlayAni.Stop();
    std::vector<Ref<GambleCollectionItem>> lively = m_listSurpriseEggData;
    std::erase_if(lively, [](const Ref<GambleCollectionItem>& slot) { return !slot->animator(); });
    if (lively.empty()) return;
    // Switching an animator off also ends a PlayOnce that is waiting on it, so no earlier toy
    // plays on beside the chosen one.
    for (const Ref<GambleCollectionItem>& slot : lively) slot->animator()->SetEnabled(false);
    m_coPlayAni = StartRoutine(PlayAfterAMoment(Random::Cosmetic().Pick(lively)));
}

}  // namespace mibbo::rewards
