/*
 * Opens the terms page through the parental gate, once with a browser on the computer and once
 * without. The fixture reads the gate's digits, which are written as words, and taps the matching
 * keys. Only without a browser may a dialog appear afterwards.
 */
#include <gmock/gmock.h>

#include "engine/text/terms.h"
#include "engine/ui/text.h"
#include "platform/overlay/dialogs.h"
#include "services/account/settings/velmora_vid_wrapper.h"
#include "support/app_test.h"
#include "support/computer.h"
#include "support/parental_gate.h"

namespace mibbo::services {
namespace {

class DocumentsTest : public AppTest {
protected:
    void OpenPastTheGate() {
        VelmoraVIDWrapper::OpenTerms();
        RunFor(0.4);
        const Ref<SceneObject> digits = Scenes::Find("txt_digits");
        ASSERT_TRUE(digits);
        std::istringstream words(digits->Get<Text>()->text);
        // Splits at commas and skips the blanks before each word.
        for (std::string word; std::getline(words >> std::ws, word, ',');) {
            // The place in the word list, modulo 10, gives the digit: a word at index 13 means key
            // 3.
            Tap("key_" + std::to_string((std::ranges::find(kGateWords, word) - kGateWords.begin()) % 10));
            RunFor(0.1);
        }
        RunFor(0.5);
    }
};

TEST_F(DocumentsTest, WithNoBrowserTheGrownUpIsToldThatThePageCannotBeShown) {
    for (const bool hasBrowser : {true, false}) {
        SCOPED_TRACE(hasBrowser);
        platform::Desktop::Connect(std::make_unique<Computer>(hasBrowser));
        OpenPastTheGate();
        // The gate must be gone in both passes, or a missing dialog would prove nothing about the
        // browser.
        EXPECT_FALSE(Scenes::Find("txt_digits")) << "the gate was passed";
        const platform::Dialog* told = platform::Dialogs::Current();
        ASSERT_EQ(told != nullptr, !hasBrowser);
        if (told) EXPECT_EQ(told->message, Terms::Translate("link_not_shown"));
    }
}

}  // namespace
}  // namespace mibbo::services
