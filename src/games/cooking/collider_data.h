#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mibbo::games::cooking {

/// Tags a collider of the kitchen for the code that meets it: "CuttingBoard", "cookingpot", "fryingpan",
/// "mouth".
class ColliderData final : public Component {
public:
    static void Describe(Fields<ColliderData>& fields) { fields("colliderId", &ColliderData::colliderId); }

    std::string colliderId;
};

}  // namespace mibbo::games::cooking
