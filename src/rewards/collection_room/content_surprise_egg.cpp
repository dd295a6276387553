/*
 * Runs a page with two steps, the egg and the collection, and a preview that opens over them.
 * SetStep is the one way between the steps and brings the buttons, the scroll position and the egg
 * into line. When the egg yields its result, the prize is recorded, the preview plays and the
 * background changes; the preview's callbacks then lead back to a step. Signals are connected in
 * OnCreate, before OnStart sets up the first step.
 */
#include "rewards/collection_room/content_surprise_egg.h"

#include "engine/core/screen.h"
#include "engine/render/picture.h"
#include "engine/ui/controls/button.h"
#include "framework/paging/scroll_page_handler.h"
#include "framework/sound/orv_sound_manager.h"
#include "framework/widgets/play_sound_handler.h"
#include "rewards/collection_room/preview_collection_item.h"
#include "rewards/collection_room/surprise_egg_collection.h"
#include "rewards/collection_room/surprise_egg_item.h"
#include "shell/collection/data_manager.h"
#include "shell/content/content_resource_manager.h"

namespace mibbo::rewards {

void ContentSurpriseEgg::Describe(Fields<ContentSurpriseEgg>& fields) {
    using Self = ContentSurpriseEgg;
    fields.Inherit<ContentBase>();
    fields("m_scrollPageHandler", &Self::m_scrollPageHandler).Required();
    fields("m_bgImages", &Self::m_bgImages);
    fields("m_bgTexture", &Self::m_bgTexture);
    fields("m_collectionButton", &Self::m_collectionButton).Required();
    fields("m_backButton", &Self::m_backButton).Required();
    fields("m_surpriseEggItem", &Self::m_surpriseEggItem).Required();
    fields("m_collection", &Self::m_collection).Required();
    fields("m_previewCollectionItem", &Self::m_previewCollectionItem).Required();
}
MIBBO_REGISTER(ContentSurpriseEgg);

void ContentSurpriseEgg::OnCreate() {
    m_collectionButton->onClick.Connect(this, [this] { SetStep(kCollectionPage); });
    m_backButton->onClick.Connect(this, [this] { SetStep(kEggPage); });
    m_surpriseEggItem->callbackGenerateItem.Connect(this, &ContentSurpriseEgg::OnCallbackGenerateItem);
    m_previewCollectionItem->callbackGoToEgg.Connect(this, &ContentSurpriseEgg::OnCallbackGoToEgg);
    m_previewCollectionItem->callbackGoToCollection.Connect(this,
                                                            &ContentSurpriseEgg::OnCallbackGoToCollection);
    // The preview starts hidden and is opened by a result from the egg or through
    // ShowPreviewCollectionItem.
    m_previewCollectionItem->SetActive(false);
    m_collection->SetSurpriseEgg(*this);
}

void ContentSurpriseEgg::OnStart() {
    // Not sooner: the click comes from the scene's ResourcesManager.
    framework::PlaySoundHandler::AddComponentButtonClickSound(*m_collectionButton);
    framework::PlaySoundHandler::AddComponentButtonClickSound(*m_backButton);
    Screen::SetOrientation(Screen::Orientation::Landscape);
    OnEnter();
    Init();
}

void ContentSurpriseEgg::OnDisabled() {
    // The sound manager may already be gone when the page is disabled, for instance while a scene
    // is torn down.
    if (const auto sounds = framework::OrvSoundManager::Instance()) sounds->StopBGM();
}

void ContentSurpriseEgg::Init() {
    m_bgIndex = 1;
    SetBG();
    SetStep(kEggPage);
    // Has to follow SetStep, which shows the collection button on the egg page. This hides it
    // again until OnEnterComplete.
    InitUI();
}

void ContentSurpriseEgg::InitUI() {
    m_collectionButton->Object().SetActive(false);
}

void ContentSurpriseEgg::OnEnterComplete() {
    m_collectionButton->Object().SetActive(true);
}

// Hiding the preview does not remove its toy model, so that is destroyed separately.
void ContentSurpriseEgg::OnExit() {
    m_previewCollectionItem->SetActive(false);
    m_previewCollectionItem->DestroyToyModel();
}

void ContentSurpriseEgg::SetBG() {
    for (int index = 0; index < std::ssize(m_bgImages); ++index)
        m_bgImages[index]->SetActive(index == m_bgIndex);
    // The egg takes the texture with the same index as the background. The index moves between 0
    // and 1, so m_bgTexture needs an entry for both.
    m_surpriseEggItem->SetBG(m_bgTexture.at(m_bgIndex));
}

// Going to the egg page also sets the egg up afresh through Init, even if that page is already
// showing. Either step closes the preview.
void ContentSurpriseEgg::SetStep(int page) {
    if (page == kEggPage) SetGamble();
    SetActiveExitButton(page);
    m_scrollPageHandler->OnSwipePage(page);
    m_surpriseEggItem->SetActiveEggGroup(page == kEggPage);
    m_previewCollectionItem->SetActive(false);
}

void ContentSurpriseEgg::SetGamble() {
    m_surpriseEggItem->Init();
}

void ContentSurpriseEgg::SetActiveExitButton(int page) {
    m_collectionButton->Object().SetActive(page == kEggPage);
    m_backButton->Object().SetActive(page == kCollectionPage);
}

// Without a prize nothing is recorded, yet the preview still opens and its routine runs, so both
// Set and AnimationGetItem have to accept an empty prize.
void ContentSurpriseEgg::OnCallbackGenerateItem(std::optional<shell::CSVSurpriseEggData> prize) {
    if (prize) shell::DataManager::Instance()->CollectGambleItem(prize->id, prize->nameKey);
    m_previewCollectionItem->SetActive(true);
    m_previewCollectionItem->Set(prize, /*isGamble=*/true);
    m_previewCollectionItem->StartRoutine(m_previewCollectionItem->AnimationGetItem(prize));
    // Turns 1 into 0 and 0 into 1, so the two backgrounds alternate with each result. Init starts
    // at 1, which makes the first change go to 0.
    m_bgIndex = 1 - m_bgIndex;
    SetBG();
}

void ContentSurpriseEgg::OnCallbackGoToEgg() {
    // The refill is started before SetStep calls Init on the same item, so a change to either has
    // to allow for the other.
    m_surpriseEggItem->StartRoutine(m_surpriseEggItem->AnimationRefill());
    SetStep(kEggPage);
}

// Shows a prize outside the gamble: nothing is recorded, no routine starts and the background
// stays. The egg group is switched off here, and comes back when SetStep goes to the egg page.
void ContentSurpriseEgg::ShowPreviewCollectionItem(const shell::CSVSurpriseEggData& prize) {
    m_surpriseEggItem->SetActiveEggGroup(false);
    m_previewCollectionItem->SetActive(true);
    m_previewCollectionItem->Set(prize, /*isGamble=*/false);
}

void ContentSurpriseEgg::GoToStore() {
    shell::ContentResourceManager::Instance()->LoadScene("LivingRoomScene");
}

}  // namespace mibbo::rewards
