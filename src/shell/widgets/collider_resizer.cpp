/*
 * Overwrites the centre and size of a box collider, and writes the recorded ones back on request.
 */
#include "shell/widgets/collider_resizer.h"

namespace mibbo::shell {

void ColliderResizer::Describe(Fields<ColliderResizer>& fields) {
    fields("m_Collider", &ColliderResizer::m_Collider);
    fields("m_targetCenter", &ColliderResizer::m_targetCenter);
    fields("m_targetSize", &ColliderResizer::m_targetSize);
    fields.Call("Apply", &ColliderResizer::Apply);
    fields.Call("ResetSize", &ColliderResizer::ResetSize);
}

MIBBO_REGISTER(ColliderResizer);

void ColliderResizer::OnEnable() {
    // A later enabling may find the second shape applied, and recording that would lose the
    // original.
    if (originalSize) return;
    if (!m_Collider) m_Collider = Object().Get<BoxCollider>();
    originalCenter = m_Collider->center;
    originalSize = m_Collider->size;
}

void ColliderResizer::Apply() {
    m_Collider->center = m_targetCenter;
    m_Collider->size = m_targetSize;
}

void ColliderResizer::ResetSize() {
    // Before the first enabling nothing is recorded, and the collider may not be set.
    if (!originalSize) return;
    m_Collider->center = originalCenter;
    m_Collider->size = *originalSize;
}

}  // namespace mibbo::shell
