#pragma once

#include "engine/physics/collider.h"

namespace mibbo::shell {

/// Switches a box between its own shape and a second one, as a door opens or a prop unfolds.
class ColliderResizer final : public Component {
public:
    static void Describe(Fields<ColliderResizer>& fields);

    void Apply();
    void ResetSize();

private:
    /// Records the shape. Not before: a box that fits its model has no size until it has been created itself.
    void OnEnable() override;

    /// The one on this object, unless set.
    Ref<BoxCollider> m_Collider;
    Vec3 m_targetCenter{0};
    Vec3 m_targetSize{1};
    Vec3 originalCenter{0};
    std::optional<Vec3> originalSize;
};

}  // namespace mibbo::shell
