#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mibbo::devtools {

/// The places where the shop's customers would queue, one behind another in front of the cash register.
class TransactionManager final : public Component {
public:
    static void Describe(Fields<TransactionManager>& fields);

    const std::vector<Vec3>& LinePositions() const { return linePositions; }

private:
    void OnStart() override;

    int maxQueueSize = 10;
    float lineGap = 2;
    std::vector<Vec3> linePositions;
    Ref<SceneObject> cashRegister;
};

}  // namespace mibbo::devtools
