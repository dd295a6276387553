/*
 * Answers sound names from one constant table whose rows are indexed by the game type, and draws
 * the random ones on request. The table lookups go through Find, which gives null for a type
 * outside the table, and each caller has its own fallback: music takes the first row's, while
 * guide lines and ending sound come back empty. The toy owners' guide lines bypass the table.
 */
#include "games/tracing/tidyup/organization_sound_mapper.h"

#include <array>
#include <string>

#include "engine/core/random.h"

namespace mibbo::games::tidyup::OrganizationSoundMapper {
namespace {

struct TypeSounds {
    std::string_view music;
    GuideKeys guide;
    std::string_view endingSound;
};

// In the order of OrganizingGameType. The toy owners' lines are drawn at each call, so theirs are empty here.
constexpr std::array<TypeSounds, 9> kSounds{{
    {"01.crayon_BGM", {"01.crayon_01", "01.crayon_02", "01.crayon_03"}, "yay_pemi"},
    {"03.frame_BGM", {"03.frame_01", "03.frame_02", "03.frame_03"}, "yay_pemi"},
    {"08.toolbox_BGM", {"08.tool_01", "08.tool_02", "08.tool_03"}, "04_done"},
    {"02.toy_BGM", {"02.toy_01", "", "02.toy_02"}, "yay_mibbo"},
    {"04.trash_BGM", {"04.trash_01", "04.trash_02", "04.trash_04"}, "02_yeah"},
    {"05.toycar_BGM", {"05.toycar_01", "05.toycar_02", "05.toycar_03"}, "trumpet"},
    {"06.treasure_BGM", {"06.treasure_01", "06.treasure_02", "06.treasure_03"}, "02_yeah"},
    {"07.shape_BGM", {"07.shape_01", "07.shape_02", "07.shape_03"}, "trumpet"},
    {"09.owner_BGM", {}, "trumpet"},
}};

// The cast to an unsigned index turns a negative value into a huge one, so one comparison covers
// both ends. A value of 9 fails 9 < 9 and gives null.
const TypeSounds* Find(OrganizingGameType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kSounds.size() ? &kSounds[index] : nullptr;
}

}  // namespace

std::string_view GetBGMName(OrganizingGameType type) {
    const TypeSounds* sounds = Find(type);
    return sounds ? sounds->music : kSounds[0].music;
}

GuideKeys GetGuideKeys(OrganizingGameType type) {
    if (type == OrganizingGameType::ToyOwner) {
        const bool second = Random::Game().Range(0, 2) == 1;
        // The first two lines are separate draws, so they may name the same owner or two different
        // ones.
        return {GetToyOwnerGuideKey(), GetToyOwnerGuideKey(),
                second ? "09.owner_ending2" : "09.owner_ending1"};
    }
    const TypeSounds* sounds = Find(type);
    return sounds ? sounds->guide : GuideKeys{};
}

std::string_view GetToyOwnerGuideKey() {
    constexpr std::array<std::string_view, 3> kOwners{"09.owner_mibbo", "09.owner_pemi", "09.owner_tasko"};
    // The upper bound is exclusive, so the index is 0, 1 or 2.
    return kOwners[Random::Game().Range(0, 3)];
}

std::pair<std::string, std::string> GetRandomSfxNames() {
    // One draw serves both names: 2 gives "correct02" and "wrong02".
    const std::string n = std::to_string(Random::Game().Range(1, 4));
    return {"correct0" + n, "wrong0" + n};
}

std::string_view GetSFXEndingSoundName(OrganizingGameType type) {
    const TypeSounds* sounds = Find(type);
    return sounds ? sounds->endingSound : std::string_view{};
}

}  // namespace mibbo::games::tidyup::OrganizationSoundMapper
