#pragma once

#include "engine/ui/text.h"
#include "services/account/kit/account_screen.h"

namespace mibbo::services {

/// Spells digits out in words, which a small child cannot read, and asks for them on a keypad. The answer is
/// judged only when it is whole, so that it cannot be found key by key, and a wrong one closes the gate.
class ParentalGate final : public AccountScreen {
public:
    static void Describe(Fields<ParentalGate>& fields);

    void Press(int digit);
    void Erase();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowEntered();

    Ref<Text> words;
    /// One for each digit asked.
    std::vector<Ref<Text>> slots;

    std::vector<int> asked;
    std::vector<int> entered;
};

}  // namespace mibbo::services
