// The checks that other lists of languages make of themselves, tried on lists that must fail them.

#include <span>
#include <string_view>

#include "engine/text/terms.h"

namespace mibbo {
namespace {

constexpr std::string_view kRequired[] = {"ko", "en", "ja", "pt", "es"};
constexpr std::string_view kOneTwice[] = {"ko", "en", "ja", "pt", "ko"};
constexpr std::string_view kWithOptional[] = {"ko", "en", "ja", "pt", "es", "zh"};
constexpr std::string_view kMisspelt[] = {"kr", "en"};

static_assert(Terms::AreRequired(kRequired));
// Five entries, as many as are required, but "ko" stands in the place of "es": comparing the
// counts would not be enough.
static_assert(!Terms::AreRequired(kOneTwice), "one missing, another twice");
static_assert(!Terms::AreRequired(kWithOptional), "one that is not required");
static_assert(!Terms::AreRequired(std::span(kRequired).first(4)), "one missing");
// AreAll also asks for the optional "zh", so the list of only the required ones fails it.
static_assert(Terms::AreAll(kWithOptional) && !Terms::AreAll(kRequired));
// "kr" is not one of the known codes. The last entry alone, "en", passes.
static_assert(!Terms::AreLanguages(kMisspelt) && Terms::AreLanguages(std::span(kMisspelt).last(1)));

struct Row {
    std::string_view language;
    int value;
};
// The order differs from the list above, and it does not matter. The member pointer below picks
// the code out of each row.
constexpr Row kRows[] = {{"en", 1}, {"ko", 2}, {"ja", 3}, {"es", 4}, {"pt", 5}};
static_assert(Terms::AreRequired(kRows, &Row::language), "a table keyed by language");

}  // namespace
}  // namespace mibbo
