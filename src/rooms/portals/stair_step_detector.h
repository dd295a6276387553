#pragma once

// Trigger areas that load a scene, once, when Mibbo walks in.

#include "engine/physics/collider.h"

namespace mibbo::rooms {

/// Knows him by his movement component.
class StairStepDetector : public Component, public ITriggerListener {
public:
    static void Describe(Fields<StairStepDetector>& fields);

    void OnTriggerEnter(Collider& other) final;

    bool isSelect = false;
    std::string sceneName = "KitchenScene";

private:
    virtual bool IsMibbo(const SceneObject& object) const;
};

namespace StairTrigger {

/// Knows him by his tag. Content calls it `StairTrigger`.
class StairStepDetector final : public rooms::StairStepDetector {
private:
    void OnStart() override { isSelect = false; }
    bool IsMibbo(const SceneObject& object) const override { return object.Tag() == "Player"; }
};

}  // namespace StairTrigger

}  // namespace mibbo::rooms
