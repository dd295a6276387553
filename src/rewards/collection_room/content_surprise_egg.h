#pragma once

// The collection room: a screen with an egg to tap on one page, and shelves of toys on the other. The app
// leads nowhere near it; the developers' scene "CollectionRoom" shows it.

#include "rewards/collection_room/content_base.h"
#include "shell/collection/surprise_egg_data.h"

namespace mibbo {
class Button;
class Picture;
}  // namespace mibbo

namespace mibbo::framework {
class ScrollPageHandler;
}

namespace mibbo::rewards {

class PreviewCollectionItem;
class SurpriseEggCollection;
class SurpriseEggItem;

class ContentSurpriseEgg final : public ContentMiniGameBase {
public:
    static constexpr int kEggPage = 0;
    static constexpr int kCollectionPage = 1;

    static void Describe(Fields<ContentSurpriseEgg>& fields);

    void Init() override;
    void OnEnterComplete() override;
    void OnExit() override;

    void SetBG();
    void SetStep(int page);
    void InitUI();
    void SetGamble();
    void SetActiveExitButton(int page);
    /// An egg may also be empty.
    void OnCallbackGenerateItem(std::optional<shell::CSVSurpriseEggData> prize);
    void OnCallbackGoToEgg();
    void OnCallbackGoToCollection() { SetStep(kCollectionPage); }
    void ShowPreviewCollectionItem(const shell::CSVSurpriseEggData& prize);
    void GoToStore();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisabled() override;

    Ref<framework::ScrollPageHandler> m_scrollPageHandler;
    std::vector<Ref<SceneObject>> m_bgImages;
    /// One for each of `m_bgImages`, shown behind the egg.
    std::vector<Asset<Picture>> m_bgTexture;
    Ref<Button> m_collectionButton;
    Ref<Button> m_backButton;
    Ref<SurpriseEggItem> m_surpriseEggItem;
    Ref<SurpriseEggCollection> m_collection;
    Ref<PreviewCollectionItem> m_previewCollectionItem;
    int m_bgIndex = 1;
};

}  // namespace mibbo::rewards
