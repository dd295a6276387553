#pragma once

// The try-on's how-to: a few slides with next, back and close, shown only when asked for from the
// settings. Finishing it switches back to the live try-on and notes that it was seen.

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace mibbo::ar::hairtryon {

class TutorialFlow;

class TutorialManager final : public Component {
public:
    static void Describe(Fields<TutorialManager>& fields);

    void ShowTutorial();
    void HideTutorial();
    void NextSlide();
    void PreviousSlide();
    void FinishTutorial();
    void UpdateSlide();

    std::vector<Ref<SceneObject>> tutorialSlides;
    Ref<Button> nextButton;
    Ref<Button> prevButton;
    Ref<Button> closeButton;
    Ref<Text> stepCounter;
    Ref<TutorialFlow> tutorialFlow;
    int currentSlide = 0;

private:
    void OnCreate() override;
};

class TutorialFlow final : public Component {
public:
    static void Describe(Fields<TutorialFlow>& fields);

    static constexpr char TutorialCompletedKey[] = "TutorialCompleted";

    void StartARInterface();
    void ShowTutorial();
    void OnTutorialComplete();

    Ref<TutorialManager> tutorialManager;
    Ref<SceneObject> mainARInterface;

private:
    void OnStart() override;
};

}  // namespace mibbo::ar::hairtryon
