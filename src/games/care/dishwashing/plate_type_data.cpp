/*
 * Holds the tables that turn a kind and a variant number into a template, a position in the sink
 * and a rack place. PlateTypeData draws the variant within kVariantCounts, and PlacementOf and
 * RackPlaceOf use it as an index, so the tables, the counts and the enum order have to change
 * together. The returned names view string literals, which last as long as the program.
 */
#include "games/care/dishwashing/plate_type_data.h"

#include "engine/core/random.h"

namespace mibbo::games::dishwashing {

namespace {

constexpr Vec3 kFlat{0, 0, 0.0156f};
constexpr Vec3 kNoTurn{0};

constexpr std::string_view kFryingPans[] = {"pr_fryingpan_01_Grp", "pr_fryingpan_02_Grp"};
constexpr DishPlacement kTableware[] = {
    {"pr_tableware_01_Grp", {0.0671f, 0.0169f, -0.0133f}, {-113.909f, 82.554f, 8.136002f}},
    {"pr_tableware_02_Grp", {0.0592f, -0.0035f, 0}, {0, 0, 84.762f}},
    {"pr_tableware_03_Grp", {0.0583f, -0.001f, 0}, {-83.597f, 8.392f, 81.556f}},
};
// The two plates of a pair must stay next to each other, since RackPlaceOf finds their shared
// place by halving the variant.
constexpr std::string_view kPlates[] = {
    "pr_blueplate_01_Grp", "pr_blueplate_02_Grp", "pr_pinkplate_01_Grp",     "pr_pinkplate_02_Grp",
    "pr_qel_plate_01_Grp", "pr_qel_plate_02_Grp", "pr_velmora_plate_01_Grp", "pr_velmora_plate_02_Grp"};
constexpr std::string_view kCutlery[] = {"pr_cutlery_p_01", "pr_cutlery_p_02", "pr_cutlery_p_03",
                                         "pr_cutlery_y_01", "pr_cutlery_y_02", "pr_cutlery_y_03"};
constexpr Vec3 kCutleryAt{-0.0414f, 0, 0};
constexpr Vec3 kCutleryTurn{-78.822f, 0, -90};

/// A pair of plates shares a place.
constexpr std::string_view kPlatePlaces[] = {"blueplate", "pinkplate", "qelplate", "zelpplate"};
constexpr std::string_view kTablewarePlaces[] = {"tableware_01", "tableware_02", "tableware_03"};
constexpr std::string_view kCutleryPlaces[] = {"cutlery_p_01", "cutlery_p_02", "cutlery_p_03",
                                               "cutlery_y_01", "cutlery_y_02", "cutlery_y_03"};

}  // namespace

PlateTypeData::PlateTypeData(int index) {
    // An index outside 0 to 4 leaves `type` at its default, POT, and the draw below then uses that
    // kind.
    if (index >= 0 && index < kPlateTypeCount) type = static_cast<PlateType>(index);
    RandomSelectPlateIndex();
}

void PlateTypeData::RandomSelectPlateIndex() {
    // The upper bound is left out of the draw: a plate gets 0 to 7, a frying pan 0 or 1. The pot
    // has one variant and uses up no random number.
    PlateIndex = type == PlateType::POT ? 0 : Random::Game().Range(0, kVariantCounts[static_cast<int>(type)]);
}

std::optional<DishPlacement> PlacementOf(const PlateTypeData& dish) {
    const int variant = dish.PlateIndex;
    // Checked before the tables are indexed, because PlateIndex is public and may have been set by
    // hand.
    if (variant < 0 || variant >= kVariantCounts[static_cast<int>(dish.type)]) return std::nullopt;
    switch (dish.type) {
        case PlateType::POT: return DishPlacement{"pr_pot_Grp", kFlat, kNoTurn};
        case PlateType::FRYINGPAN: return DishPlacement{kFryingPans[variant], kFlat, kNoTurn};
        case PlateType::TABLEWEAR: return kTableware[variant];
        case PlateType::DISH: return DishPlacement{kPlates[variant], kFlat, kNoTurn};
        case PlateType::CUTLERY: return DishPlacement{kCutlery[variant], kCutleryAt, kCutleryTurn};
    }
    return std::nullopt;
}

// Expects a variant that the kind has.
std::string_view RackPlaceOf(const PlateTypeData& dish) {
    const int variant = dish.PlateIndex;
    switch (dish.type) {
        case PlateType::POT: return "pot";
        case PlateType::FRYINGPAN: return "fryingpanå";
        case PlateType::TABLEWEAR: return kTablewarePlaces[variant];
        // Integer division pairs the plates: variants 4 and 5 both give place 2, "qelplate".
        case PlateType::DISH: return kPlatePlaces[variant / 2];
        case PlateType::CUTLERY: return kCutleryPlaces[variant];
    }
    return {};
}

}  // namespace mibbo::games::dishwashing
