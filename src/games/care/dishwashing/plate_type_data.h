#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace mibbo::games::dishwashing {

/// The kinds of dish, one for each visitor, in the visitors' order.
enum class PlateType { POT, FRYINGPAN, TABLEWEAR, DISH, CUTLERY };
MIBBO_ENUM(PlateType, POT, FRYINGPAN, TABLEWEAR, DISH, CUTLERY);

inline constexpr int kPlateTypeCount = 5;

/// How many variants each kind has.
inline constexpr std::array<int, kPlateTypeCount> kVariantCounts{1, 2, 3, 8, 6};

inline bool IsTableware(PlateType type) {
    return type == PlateType::TABLEWEAR || type == PlateType::CUTLERY;
}

/// One dish: its kind and which of the kind's variants.
class PlateTypeData {
public:
    /// A kind outside the five is taken as the pot. The variant is drawn at once.
    explicit PlateTypeData(int index);

    void RandomSelectPlateIndex();

    PlateType type = PlateType::POT;
    int PlateIndex = 0;
};

/// Where a dish hangs in the sink, and what it is loaded from.
struct DishPlacement {
    std::string_view templateName;
    /// Under the sink's holder; the rotation in degrees.
    Vec3 position;
    Vec3 rotation;
};

/// Empty for a variant that the kind does not have.
std::optional<DishPlacement> PlacementOf(const PlateTypeData& dish);

/// The name of the rack place that the dish flies to.
std::string_view RackPlaceOf(const PlateTypeData& dish);

}  // namespace mibbo::games::dishwashing
