#pragma once

#include "engine/scene/component.h"

namespace mibbo::rooms {

/// A home for routines that must outlast a room. The first one lasts for the run; later ones destroy their
/// own object.
class RoutineRunner final : public Component {
public:
    /// Makes one if there is none.
    static Ref<RoutineRunner> Instance();

private:
    void OnCreate() override;
};

}  // namespace mibbo::rooms
