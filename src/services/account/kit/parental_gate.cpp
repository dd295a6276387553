#include "services/account/kit/parental_gate.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/core/trace.h"
#include "engine/input/input.h"
#include "engine/text/terms.h"

namespace mibbo::services {

MIBBO_REGISTER(ParentalGate);

void ParentalGate::Describe(Fields<ParentalGate>& fields) {
    fields.Inherit<AccountScreen>();
    fields("words", &ParentalGate::words).Required();
    fields("slots", &ParentalGate::slots);
    fields.Call("Press", &ParentalGate::Press);
    fields.Call("Erase", &ParentalGate::Erase);
}

void ParentalGate::OnCreate() {
    AccountScreen::OnCreate();
    // All different, so that drumming on one key never opens it.
    asked.resize(10);
    std::iota(asked.begin(), asked.end(), 0);
    Random::Game().Shuffle(asked);
    asked.resize(slots.size());

    // Japanese lists with its own comma.
    const std::string comma = Terms::Translate("gate_digit_comma");
    for (const int digit : asked) {
        if (!words->text.empty()) words->text += comma;
        words->text += Terms::Translate(fmt::format("gate_digit_{}", digit));
    }
}

void ParentalGate::OnUpdate() {
    if (Input::KeyTyped("backspace")) Erase();
    for (const char key : Input::TypedText()) {
        if (key >= '0' && key <= '9') Press(key - '0');
    }
}

void ParentalGate::Press(int digit) {
    entered.push_back(digit);
    ShowEntered();
    if (entered.size() != asked.size()) return;
    Trace::Record("gate", entered == asked ? "passed" : "failed");
    Finish(entered == asked);
}

void ParentalGate::Erase() {
    if (!entered.empty()) entered.pop_back();
    ShowEntered();
}

void ParentalGate::ShowEntered() {
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        slots[slot]->text = slot < entered.size() ? std::to_string(entered[slot]) : "";
}

}  // namespace mibbo::services
