#pragma once

// Which music, voices and effects each of the nine tidy-up games has, by its type.

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace mibbo::games::tidyup {

/// The nine games, one to a scene.
enum class OrganizingGameType {
    Crayon,
    Frame,
    ToolBox,
    Toy,
    Recycling,
    ColorMatching,
    TreasureChest,
    ShapeSort,
    ToyOwner
};
MIBBO_ENUM(OrganizingGameType, Crayon, Frame, ToolBox, Toy, Recycling, ColorMatching, TreasureChest,
           ShapeSort, ToyOwner);

/// A game's three guide lines; an empty name is a line that it does not have.
struct GuideKeys {
    std::string_view intro;
    std::string_view motivation;
    std::string_view ending;
};

namespace OrganizationSoundMapper {

std::string_view GetBGMName(OrganizingGameType type);
/// For the toy owners, drawn afresh at each call.
GuideKeys GetGuideKeys(OrganizingGameType type);
/// One of the three owners' lines, by chance.
std::string_view GetToyOwnerGuideKey();
/// The names of the correct and the wrong effect: one of three pairs, by chance, always matched.
std::pair<std::string, std::string> GetRandomSfxNames();
std::string_view GetSFXEndingSoundName(OrganizingGameType type);

}  // namespace OrganizationSoundMapper

}  // namespace mibbo::games::tidyup
