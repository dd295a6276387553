/*
 * Steps through the slides and hands over to the live interface at the end. TutorialManager owns
 * the current index and redraws everything from it in UpdateSlide; TutorialFlow records completion
 * and swaps the tutorial for the interface. The two refer to each other, and the manager also
 * works without a flow, in which case finishing only hides it.
 */
#include "ar/hairtryon/tutorial_manager.h"

#include "engine/storage/stored_settings.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(TutorialManager);
MIBBO_REGISTER(TutorialFlow);

void TutorialManager::Describe(Fields<TutorialManager>& fields) {
    fields("tutorialSlides", &TutorialManager::tutorialSlides);
    fields("nextButton", &TutorialManager::nextButton);
    fields("prevButton", &TutorialManager::prevButton);
    fields("closeButton", &TutorialManager::closeButton);
    fields("stepCounter", &TutorialManager::stepCounter);
    fields("tutorialFlow", &TutorialManager::tutorialFlow);
}

void TutorialManager::OnCreate() {
    if (nextButton) nextButton->onClick.Connect(this, &TutorialManager::NextSlide);
    if (prevButton) prevButton->onClick.Connect(this, &TutorialManager::PreviousSlide);
    if (closeButton) closeButton->onClick.Connect(this, &TutorialManager::FinishTutorial);
}

void TutorialManager::ShowTutorial() {
    Object().SetActive(true);
    currentSlide = 0;
    UpdateSlide();
}

void TutorialManager::HideTutorial() {
    Object().SetActive(false);
}

void TutorialManager::NextSlide() {
    // The size becomes an int before 1 is taken off, so an empty list gives -1 and finishes at
    // once instead of wrapping to a huge number. With three slides, index 2 finishes.
    if (currentSlide >= static_cast<int>(tutorialSlides.size()) - 1) return FinishTutorial();
    ++currentSlide;
    UpdateSlide();
}

void TutorialManager::PreviousSlide() {
    if (currentSlide <= 0) return;
    --currentSlide;
    UpdateSlide();
}

// Reached from the close button as well as from the last slide, so closing early also counts as
// completed when there is a flow.
void TutorialManager::FinishTutorial() {
    if (tutorialFlow) {
        tutorialFlow->OnTutorialComplete();
    } else {
        HideTutorial();
    }
}

// Must follow each change of currentSlide, since slides, buttons and counter are all derived from
// it here. With four slides, index 3 shows "4 of 4" and "Continue", while index 0 disables the
// back button.
void TutorialManager::UpdateSlide() {
    const int count = static_cast<int>(tutorialSlides.size());
    for (int i = 0; i < count; ++i) {
        if (tutorialSlides[i]) tutorialSlides[i]->SetActive(i == currentSlide);
    }
    if (prevButton) prevButton->interactable = currentSlide > 0;
    if (nextButton) {
        if (const Ref<Text> label = nextButton->Object().GetInChildren<Text>(Inactive::Include))
            label->text = currentSlide == count - 1 ? "Continue" : "Next";
    }
    if (stepCounter) stepCounter->text = fmt::format("{} of {}", currentSlide + 1, count);
}

void TutorialFlow::Describe(Fields<TutorialFlow>& fields) {
    fields("tutorialManager", &TutorialFlow::tutorialManager);
    fields("mainARInterface", &TutorialFlow::mainARInterface);
}

// Opens on the live interface whether or not the tutorial was completed before.
void TutorialFlow::OnStart() {
    StartARInterface();
    if (tutorialManager) tutorialManager->HideTutorial();
}

void TutorialFlow::StartARInterface() {
    if (mainARInterface) mainARInterface->SetActive(true);
}

void TutorialFlow::ShowTutorial() {
    if (mainARInterface) mainARInterface->SetActive(false);
    if (tutorialManager) tutorialManager->ShowTutorial();
}

void TutorialFlow::OnTutorialComplete() {
    StoredSettings::SetInt(TutorialCompletedKey, 1);
    // Saved at once, so that the note does not wait for a later save.
    StoredSettings::Save();
    if (tutorialManager) tutorialManager->HideTutorial();
    StartARInterface();
}

}  // namespace mibbo::ar::hairtryon
