#pragma once

// The pad: a tap on the picture makes the filter on the face react, through the props of the filter that
// registered with it. While one is registered the pad shows its sparkles, and a hint after a while.

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"

namespace mibbo::ar::camera {

class TouchEventHandler final : public Component {
public:
    static void Describe(Fields<TouchEventHandler>& fields);
    static constexpr float GUIDE_DELAY_TIME = 3;

    void RegisterEvent(std::function<void()> eventAction, const Referable* owner);
    void UnregisterEvent(const Referable* owner);
    bool HasReactions() const { return !reactions.empty(); }

    Ref<Button> m_touchPad;
    Ref<ParticleSystem> m_particleSystem;
    Ref<SceneObject> m_guideObject;

private:
    void OnStart() override;
    void OnTap();
    void StopGuide();
    void StartGuide();

    std::vector<std::pair<const Referable*, std::function<void()>>> reactions;
    RoutineHandle m_coDoGuide;
};

/// A prop that reacts to the pad while it is shown.
class TouchEventRegister : public Component {
public:
    static void Describe(Fields<TouchEventRegister>& fields);

    Ref<TouchEventHandler> m_touchEventHandler;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnTouchEvent() {}
};

/// Each tap puts the next of its materials on a renderer, round and round; shown again, it starts from the
/// first.
class TouchEventColorChange final : public TouchEventRegister {
public:
    static void Describe(Fields<TouchEventColorChange>& fields);

    int CurrentIndex() const { return m_currentIndex; }

    Ref<Renderer> m_targetRenderer;
    std::vector<Material> m_materials;

private:
    void OnEnable() override;
    void OnTouchEvent() override;
    void ShowMaterial();

    int m_currentIndex = 0;
};

}  // namespace mibbo::ar::camera
