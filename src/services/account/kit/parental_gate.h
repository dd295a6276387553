#pragma once

#include "engine/core/date_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "services/account/kit/account_screen.h"

namespace mibbo::services {

/// Spells digits out in words, which a small child cannot read, and asks for them on a keypad. The answer is
/// judged only when it is whole, so that it cannot be found key by key, and a wrong one closes the gate.
///
/// A few wrong answers cost nothing, as a grown-up may slip. After that each one puts the next code further
/// off, twice as far each time, so that random tapping gets only a few dozen tries in a lifetime. The wait
/// holds across showings for the rest of the run, and a right answer ends it.
class ParentalGate final : public AccountScreen {
public:
    static void Describe(Fields<ParentalGate>& fields);

    /// How long the next code waits after this many wrong answers in a row.
    static TimeSpan WaitAfter(int failures, int freeTries, float firstWaitSeconds);

    void Press(int digit);
    void Erase();

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsWaiting() const;
    void ShowWait();
    void ShowCode();
    void ShowEntered();

    Ref<Text> words;
    /// One for each digit asked.
    std::vector<Ref<Text>> slots;
    /// The keys, locked and faded while the next code waits.
    Ref<UiGroup> keypad;
    Ref<SceneObject> question;
    /// Shown in place of the question and the code while they wait.
    Ref<SceneObject> waitNote;
    Ref<Text> countdown;
    int freeTries = 2;
    float firstWaitSeconds = 15;

    std::vector<int> asked;
    std::vector<int> entered;
};

}  // namespace mibbo::services
