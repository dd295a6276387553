#pragma once

#include <deque>
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace mibbo::characters {

class EmotionVFX;

/// Shows one emotion effect at a time on its character. Instances are its children, and are used again.
class EmotionVFXPlayer final : public Component {
public:
    static void Describe(Fields<EmotionVFXPlayer>& fields);

    /// Ends the effect on show. A template without an EmotionVFX stays until the next, and answers absent.
    Ref<EmotionVFX> PlayParticleSystem(const Asset<Template>& vfx);

    int maxPoolSizePerTemplate = 10;  ///< 0 or less is no bound.

private:
    /// Being switched off for a stand-in stops the routine that would have ended the effect.
    void OnDisable() override { ReturnCurrentToPool(); }
    void OnDestroy() override;
    Routine Play(Ref<EmotionVFX> effect);
    SceneObject& TakeInstance(const Template& vfx);
    void ReturnCurrentToPool();

    std::map<std::string, std::deque<Ref<SceneObject>>> _pool;
    Ref<SceneObject> _currentInstance;
    Asset<Template> _currentTemplate;
    RoutineHandle _playRoutine;
};

}  // namespace mibbo::characters
