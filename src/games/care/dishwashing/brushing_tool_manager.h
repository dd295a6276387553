#pragma once

#include "engine/particles/particle_system.h"

namespace mibbo::games::dishwashing {

/// The sponge: held over the dish while it scrubs, lying by the sink otherwise. Its bubbles are an effect of
/// their own, so that they stay on the dish when the sponge goes, until the water rinses them off.
class BrushingToolManager final : public Component {
public:
    static void Describe(Fields<BrushingToolManager>& fields);

    void ActivateBrushingTool(bool isActive);
    void InitializeThePosition();
    /// True once no bubble is left.
    bool IsActivateBrushingParticle() const { return bubbleParticleSystem->ParticleCount() == 0; }

    Ref<SceneObject> brushingTool;
    Ref<ParticleSystem> bubbleParticleSystem;

private:
    void OnCreate() override;

    Ref<SceneObject> brushingToolModel;
    Ref<SceneObject> landingBrush;
    Vec3 startPosition{0};
};

}  // namespace mibbo::games::dishwashing
