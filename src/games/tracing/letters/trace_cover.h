#pragma once

// What dresses a letter for its effect type: the cover that a reached point leaves behind (a piece of road,
// glitter, bubbles, a sprout) and the tool in the child's hand (a brush, a magic stick, a sponge, a watering
// can). Both are borrowed from the letter manager's pool and given back as the letter goes.

#include <string>

#include "games/tracing/letters/lettering_game_master.h"

namespace mibbo::games::letters {

class TraceCoverSpawner final : public Component {
public:
    static void Describe(Fields<TraceCoverSpawner>& fields);

    struct EffectConfig {
        std::string templateName;
        Vec3 scale{1};
        Vec3 position{0};
        Ref<SceneObject> parent;
        std::string audioName;
        bool needsResetRotation = false;
    };

    void SpawnEffect();
    void Cleanup();
    /// Nothing for a type without a cover.
    std::optional<EffectConfig> GetEffectConfig(ParticleTracingType type) const;
    SceneObject* CurrentCover() const { return currentSpawnedObject.Get(); }

    bool autoSpawnOnStart = true;
    Ref<LetteringGameMaster> letterGameMaster;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { Cleanup(); }
    void InitializeReferences();
    void SpawnEffectObject(const EffectConfig& config);
    void PlayEffectAudio(const std::string& soundName);
    void CleanupPreviousEffect();
    Routine PlayToEnd(std::string soundName);

    Ref<LetterManager> m_letterManager;
    Ref<SceneObject> rodeLineParent;
    RoutineHandle sound;
    Ref<SceneObject> currentSpawnedObject;
    std::string currentTemplateName;
    std::string audioName;
};

class TraceCoverTool final : public Component {
public:
    static void Describe(Fields<TraceCoverTool>& fields);

    void SetTool(ParticleTracingType type, Ref<LetterManager> letterManager);
    void RecycleTool() { RecyclePreviousTool(); }
    /// The template of the type's tool, with its place under `parent`; empty for none.
    static std::string GetTemplateConfig(ParticleTracingType type, Vec3& scale, Vec3& position);
    SceneObject* CurrentTool() const { return currentTool.Get(); }

    Ref<SceneObject> parent;

private:
    void OnDestroy() override { RecyclePreviousTool(); }
    void RecyclePreviousTool();

    Ref<SceneObject> currentTool;
    std::string currentTemplateName;
    Ref<LetterManager> currentLetterManager;
};

}  // namespace mibbo::games::letters
