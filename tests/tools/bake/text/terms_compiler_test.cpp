/*
 * Bakes term files and checks which language a lookup or a live label shows, and what the baker
 * refuses. Languages fall back from the chosen one to the device's and then to English. The tests
 * bake first, since lookups read the baked terms.
 */
#include "engine/text/terms.h"
#include "engine/ui/text.h"
#include "support/baking_test.h"

namespace mibbo::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TermsTest = BakingTest;

constexpr std::string_view kHello = "hello: {en: Hi, ko: 안녕, ja: やあ, es: Hola, pt: Olá}";

TEST_F(TermsTest, TextsFollowTheChosenLanguageElseTheDevicesElseEnglish) {
    Put("room/room.terms.yaml", kHello);
    BakeCleanly();
    Terms::SetDeviceLanguage("pt_BR");
    auto& text = SceneObject::Create("label").Add<Text>();
    text.Object().Add<LocalizedText>().SetTerm("hello");
    // No language has been chosen yet, so the device's pt_BR selects the Portuguese text.
    EXPECT_EQ(text.text, "Olá");

    EXPECT_TRUE(Terms::SetLanguage("Korean"));
    EXPECT_FALSE(Terms::SetLanguage("French"));
    // The label follows the change without its term being set again, and the refused French leaves
    // Korean in force.
    EXPECT_EQ(text.text, "안녕");
    EXPECT_EQ(Terms::StoredLanguageName(), "Korean");
    EXPECT_EQ(Terms::Translate("hello", "zh"), "Hi");
    EXPECT_EQ(Terms::Translate("goodbye"), "goodbye");
    // Only the unknown term counts as a fault; falling back to English for zh does not.
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_TRUE(exists(out / "share/mibbo/fonts/Quicksand-Bold.ttf"));
}

TEST_F(TermsTest, RefusesWhatCouldNotBeShown) {
    Put("a.terms.yaml", kHello);
    Put("b.terms.yaml", std::string(kHello) + "\nshort: {en: a, ko: a, ja: a, es: a}" +
                            "\nbear: {en: 🐻, ko: a, ja: a, es: a, pt: a}");
    // One bake reports all three mistakes, in line order, instead of stopping at the first.
    EXPECT_THAT(BakeAll().refusals, ElementsAre(HasSubstr("b.terms.yaml:1: 'hello' is also in"),
                                                HasSubstr("b.terms.yaml:2: 'short' needs a text for pt"),
                                                HasSubstr("b.terms.yaml:3: no font draws '🐻'")));
}

TEST_F(TermsTest, ATemplateIsRefusedOnceItsTermIsGone) {
    Put("a.terms.yaml", kHello);
    Put("sign.template.yaml", "{Text: {}, LocalizedText: {term: hello}}");
    BakeCleanly();
    // The template file itself is unchanged, so the baker has to check it again because the terms
    // did.
    Put("a.terms.yaml", "other: {en: a, ko: a, ja: a, es: a, pt: a}");
    EXPECT_THAT(BakeAll().refusals, ElementsAre(HasSubstr("there is no term 'hello'")));
}

}  // namespace
}  // namespace mibbo::bake
