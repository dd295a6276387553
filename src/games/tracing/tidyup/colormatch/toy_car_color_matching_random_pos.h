#pragma once

#include <vector>

#include "games/tracing/tidyup/frame_3d.h"

namespace mibbo::games::tidyup {

/// The colour-matching game's set-up: each car is moved to another car's place, never its own, so that every
/// car has to be swapped home.
class ToyCarColorMatchingRandomPos final : public Component {
public:
    static void Describe(Fields<ToyCarColorMatchingRandomPos>& fields);

    void AssignRandomPositions();
    /// Some car of the list stands on the place of its own index.
    bool HasAnyIndexMatch(const std::vector<Ref<Frame3D>>& cars) const;

    void Check() const override;

    std::vector<Ref<Frame3D>> carList;
    std::vector<Vec3> originalPositions;

private:
    void OnStart() override { AssignRandomPositions(); }
};

}  // namespace mibbo::games::tidyup
