/*
 * Switches the gate between two faces, a countdown and a code to be typed. OnCreate picks one, and
 * OnUpdate turns the countdown into a code once the wait is over. Key presses and typed digits
 * both end in Press, which judges the full entry, records the result and closes the screen. The
 * count of failures and the time of the next code live outside the screen, so that a newly opened
 * gate still finds them. An empty asked list means that no code is on show.
 */
#include "services/account/kit/parental_gate.h"

#include <cmath>
#include <numeric>

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/trace.h"
#include "engine/input/input.h"
#include "engine/text/terms.h"

namespace mibbo::services {
namespace {

struct Tries {
    /// Wrong answers since the last right one.
    int failures = 0;
    // Until this moment, in UTC, no code is shown and no digit is taken.
    DateTime nextCode;
};

RunState<Tries> tries;

/// Some three thousand years: beyond it the doubling would overflow the clock.
constexpr double kLongestWaitSeconds = 1e11;

/// Hours, minutes and seconds, as a clock shows them.
std::string ClockReading(TimeSpan left) {
    // Rounded up, so the last half second reads 0:01 and not 0:00 while the gate is still locked.
    // 75 seconds read 1:15, and 3725 read 1:02:05.
    const auto seconds = static_cast<int64_t>(std::ceil(left.TotalSeconds()));
    if (seconds < 3600) return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

MIBBO_REGISTER(ParentalGate);

void ParentalGate::Describe(Fields<ParentalGate>& fields) {
    fields.Inherit<AccountScreen>();
    fields("words", &ParentalGate::words).Required();
    fields("slots", &ParentalGate::slots);
    fields("keypad", &ParentalGate::keypad).Required();
    fields("question", &ParentalGate::question).Required();
    fields("waitNote", &ParentalGate::waitNote).Required();
    fields("countdown", &ParentalGate::countdown).Required();
    fields("freeTries", &ParentalGate::freeTries);
    fields("firstWaitSeconds", &ParentalGate::firstWaitSeconds);
    fields.Call("Press", &ParentalGate::Press);
    fields.Call("Erase", &ParentalGate::Erase);
}

TimeSpan ParentalGate::WaitAfter(int failures, int freeTries, float firstWaitSeconds) {
    // With 2 free tries and a first wait of 15 seconds, one failure costs nothing, two cost 15
    // seconds, three 30 and five 120. This test also keeps the exponent below from going negative.
    if (failures < freeTries) return {};
    // The exponent is capped so that the doubling stays a finite number however long the failures
    // go on. From 15 seconds the longest wait is reached at 33 doublings.
    const double doubling = std::ldexp(double{firstWaitSeconds}, std::min(failures - freeTries, 64));
    return TimeSpan::FromSeconds(std::min(doubling, kLongestWaitSeconds));
}

void ParentalGate::OnCreate() {
    // The base connects the click sound to the buttons, which would stay silent without this call.
    AccountScreen::OnCreate();
    IsWaiting() ? ShowWait() : ShowCode();
}

void ParentalGate::OnUpdate() {
    if (IsWaiting()) {
        countdown->text = ClockReading(tries->nextCode - DateTime::UtcNow());
        return;
    }
    // Empty only when a wait has just run out. Without the test a new code would be drawn every
    // frame.
    if (asked.empty()) ShowCode();
    if (Input::KeyTyped("backspace")) Erase();
    for (const char key : Input::TypedText()) {
        if (key >= '0' && key <= '9') Press(key - '0');
    }
}

bool ParentalGate::IsWaiting() const {
    return DateTime::UtcNow() < tries->nextCode;
}

void ParentalGate::ShowWait() {
    // Marks that no code is on show: Press then refuses digits, and OnUpdate knows to draw a new
    // code later.
    asked.clear();
    entered.clear();
    ShowEntered();
    words->text.clear();
    keypad->interactable = false;
    keypad->alpha = 0.4f;
    question->SetActive(false);
    waitNote->SetActive(true);
    countdown->text = ClockReading(tries->nextCode - DateTime::UtcNow());
}

void ParentalGate::ShowCode() {
    keypad->interactable = true;
    keypad->alpha = 1;
    question->SetActive(true);
    waitNote->SetActive(false);

    // All different, so that drumming on one key never opens it.
    asked.resize(10);
    // The digits 0 to 9 are shuffled and cut to one per slot, so three slots may ask 7, 0, 4. They
    // stay different for up to ten slots.
    std::iota(asked.begin(), asked.end(), 0);
    Random::Game().Shuffle(asked);
    asked.resize(slots.size());

    // Japanese lists with its own comma.
    const std::string comma = Terms::Translate("gate_digit_comma");
    words->text.clear();
    for (const int digit : asked) {
        if (!words->text.empty()) words->text += comma;
        words->text += Terms::Translate(fmt::format("gate_digit_{}", digit));
    }
}

void ParentalGate::Press(int digit) {
    // A digit can arrive by another way than the locked keypad, so the wait is checked here as
    // well.
    if (asked.empty() || IsWaiting()) return;
    entered.push_back(digit);
    ShowEntered();
    if (entered.size() != asked.size()) return;
    const bool passed = entered == asked;
    Trace::Record("gate", passed ? "passed" : "failed");
    // Counted before the wait is worked out, since WaitAfter needs the new number: the third
    // failure in a row has to give the wait for three, not for two.
    tries->failures = passed ? 0 : tries->failures + 1;
    tries->nextCode = DateTime::UtcNow() + WaitAfter(tries->failures, freeTries, firstWaitSeconds);
    // Comes last, because it destroys the screen. The shared tries must be up to date by then for
    // the next gate to see them.
    Finish(passed);
}

void ParentalGate::Erase() {
    // pop_back on an empty vector is undefined, and backspace may well come before any digit.
    if (!entered.empty()) entered.pop_back();
    ShowEntered();
}

void ParentalGate::ShowEntered() {
    // Goes over every slot and not just the filled ones, so that an erased digit disappears.
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        slots[slot]->text = slot < entered.size() ? std::to_string(entered[slot]) : "";
}

}  // namespace mibbo::services
