#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace mibbo {
class ContentFitter;
class GridLayout;
class ScrollView;
class Template;
}  // namespace mibbo

namespace mibbo::rewards {

class ContentSurpriseEgg;
class GambleCollectionItem;

/// One board of the shelves.
class CollectionShelfItem final : public Component {};

/// The collection room's second page. It is bare until a host adds slots and has the shelves made.
class SurpriseEggCollection final : public Component {
public:
    static constexpr int COLLECTION_SHELF_MIN_COUNT = 3;

    static void Describe(Fields<SurpriseEggCollection>& fields);

    void SetSurpriseEgg(ContentSurpriseEgg& screen);
    void SetActive(bool on) { Object().SetActive(on); }
    GambleCollectionItem& AddSlot();
    /// A board for every two slots, once those have been laid out.
    Routine MakeShelves();
    void OnClick_CollectionItem(const GambleCollectionItem& slot) const;
    /// Freezes all toys but one, which plays after a moment.
    void SetRandomAnimation();

private:
    Asset<Template> m_gambleCollectionItem;
    Asset<Template> m_collectionShelfItem;
    Ref<ScrollView> m_scrollRect;
    Ref<GridLayout> m_gridItems;
    Ref<ContentFitter> m_conentFitterItems;
    Ref<SceneObject> m_collectionBG;
    Ref<SceneObject> m_collectionShelfGroup;

    std::vector<Ref<GambleCollectionItem>> m_listSurpriseEggData;
    Ref<ContentSurpriseEgg> m_surpriseEgg;
    RoutineHandle m_coPlayAni;
};

}  // namespace mibbo::rewards
