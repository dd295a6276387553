/*
 * Picks a template, a placement and, for covers, a sound by effect type, then borrows a copy from
 * the letter manager's pool and places it. The spawner finds its references in OnCreate, spawns in
 * OnStart if so set, and gives its cover back on CloseLetterGame or when disabled. The tool is set
 * by a caller through SetTool and given back by RecycleTool or on destruction. Each holds at most
 * one borrowed object, together with the name it was borrowed under, which the pool needs to find
 * the right queue.
 */
#include "games/tracing/letters/trace_cover.h"

#include "engine/scene/scenes.h"
#include "framework/messages/msg.h"
#include "games/tracing/letters/letter_manager.h"
#include "games/tracing/letters/letters_names.h"
#include "games/tracing/letters/object_pool.h"

namespace mibbo::games::letters {

MIBBO_REGISTER(TraceCoverSpawner);
MIBBO_REGISTER(TraceCoverTool);

void TraceCoverSpawner::Describe(Fields<TraceCoverSpawner>& fields) {
    fields("autoSpawnOnStart", &TraceCoverSpawner::autoSpawnOnStart);
    fields("letterGameMaster", &TraceCoverSpawner::letterGameMaster);
    fields.Call("SpawnEffect", &TraceCoverSpawner::SpawnEffect);
}

void TraceCoverSpawner::OnCreate() {
    InitializeReferences();
    // Cleanup can run twice for one cover, by this message and by OnDisable. The second run finds
    // currentSpawnedObject cleared, so the cover is returned once.
    framework::Msg::Add(CloseLetterGame, this, &TraceCoverSpawner::Cleanup);
}

// References already set are kept and only missing ones are looked up. A failed search just logs
// here; SpawnEffect checks again and then spawns nothing.
void TraceCoverSpawner::InitializeReferences() {
    if (!m_letterManager) m_letterManager = LetterManager::Find();
    if (!m_letterManager) Log::Warning("TraceCoverSpawner: 未找到 LetterManager 对象");
    if (!letterGameMaster) {
        if (const Ref<SceneObject> found = Scenes::Find(LetterGameMasterName))
            letterGameMaster = found->Get<LetteringGameMaster>();
    }
    if (!letterGameMaster) Log::Warning("TraceCoverSpawner: 未找到 LetterGameMaster 对象");
    // Stays empty if there is no such child; GetEffectConfig then puts the car's cover under this
    // object instead.
    rodeLineParent = Object().FindChild("roadline_pos");
}

void TraceCoverSpawner::OnStart() {
    if (autoSpawnOnStart) SpawnEffect();
}

// The values follow the order of EffectConfig: template, scale, position, parent, sound, rotation
// reset. Vec3{150} sets all three axes to 150. Only the car's cover has an uneven scale, a parent
// of its own and a rotation reset.
std::optional<TraceCoverSpawner::EffectConfig> TraceCoverSpawner::GetEffectConfig(
    ParticleTracingType type) const {
    const Ref<SceneObject> self = &Object();
    switch (type) {
        case ParticleTracingType::Car:
            return EffectConfig{"roadline",     {5, 10, 1},
                                {0, 0, 200},    rodeLineParent ? rodeLineParent : self,
                                "tracec_user1", true};
        case ParticleTracingType::Firework:
            return EffectConfig{
                "fx_glitter_line_start_v2", Vec3{150}, {0, 0, 200}, self, "tracec_user2", false};
        case ParticleTracingType::Bubble:
            return EffectConfig{
                "fx_soapbubble_start_v2_tweened", Vec3{150}, {0, 0, 200}, self, "tracec_user4", false};
        case ParticleTracingType::Flower:
            return EffectConfig{"ani_sprout", Vec3{5000}, {0, 0, 1000}, self, "tracec_user3", false};
        default: return std::nullopt;
    }
}

void TraceCoverSpawner::SpawnEffect() {
    // Comes before the checks, so a repeated call doesn't leave two covers, and a call that fails
    // below leaves none.
    CleanupPreviousEffect();
    if (!m_letterManager || !letterGameMaster) {
        Log::Warning("TraceCoverSpawner: 缺少必要的引用");
        return;
    }
    const std::optional<EffectConfig> config = GetEffectConfig(letterGameMaster->particleTracingType);
    if (!config) {
        Log::Warning("TraceCoverSpawner: 未设置特效配置");
        return;
    }
    SpawnEffectObject(*config);
    // Reached even if the pool had no cover to give, so the sound plays regardless. The name is
    // kept for Cleanup, which stops the clip by it.
    audioName = config->audioName;
    PlayEffectAudio(audioName);
}

void TraceCoverSpawner::SpawnEffectObject(const EffectConfig& config) {
    SceneObject* cover =
        m_letterManager->objectPool ? m_letterManager->objectPool->Get(config.templateName) : nullptr;
    if (!cover) {
        Log::Warning("TraceCoverSpawner: 无法从对象池获取对象: {}", config.templateName);
        return;
    }
    // The parent comes first, since the position and scale are local to it. A pooled copy may
    // still carry the placement of its last use, so both are set each time.
    cover->SetParent(config.parent.Get(), Keep::LocalPose);
    cover->SetLocalPosition(config.position);
    cover->SetLocalScale(config.scale);
    // The identity, w first: no turn relative to the parent. Other covers keep the rotation that
    // the copy has.
    if (config.needsResetRotation) cover->SetLocalRotation(Quat{1, 0, 0, 0});
    currentSpawnedObject = cover;
    currentTemplateName = config.templateName;
}

void TraceCoverSpawner::PlayEffectAudio(const std::string& soundName) {
    if (soundName.empty()) return;
    sound.Stop();
    sound = StartRoutine(PlayToEnd(soundName));
}

// The name is held by value because the wait can outlast the caller's string.
Routine TraceCoverSpawner::PlayToEnd(std::string soundName) {
    co_await m_letterManager->PlayAudioAsync(soundName);
}

void TraceCoverSpawner::CleanupPreviousEffect() {
    if (!currentSpawnedObject) return;
    // Without a pool to go back to, the cover is destroyed instead of being left in the scene.
    if (m_letterManager && m_letterManager->objectPool) {
        m_letterManager->objectPool->Return(currentTemplateName, currentSpawnedObject.Get());
    } else {
        currentSpawnedObject->Destroy();
    }
    currentSpawnedObject = nullptr;
    currentTemplateName.clear();
}

// Two separate stops: the first ends the waiting routine, the second asks the manager to stop the
// clip itself.
void TraceCoverSpawner::Cleanup() {
    sound.Stop();
    if (!audioName.empty() && m_letterManager) m_letterManager->StopAudio(audioName);
    CleanupPreviousEffect();
}

void TraceCoverTool::Describe(Fields<TraceCoverTool>& fields) {
    fields("parent", &TraceCoverTool::parent).Required();
}

// Writes scale and position only for a type that has a tool; otherwise the name is empty and both
// stay as the caller set them. Bubble, for example, gives "pr_sponge", a scale of 3000 on each
// axis and the position (0, 0, 200).
std::string TraceCoverTool::GetTemplateConfig(ParticleTracingType type, Vec3& scale, Vec3& position) {
    switch (type) {
        case ParticleTracingType::Car: scale = Vec3{5000}, position = {87, -95, 1000}; return "pr_brush";
        case ParticleTracingType::Firework:
            scale = Vec3{1000}, position = {0, -209.4f, 200};
            return "pr_magicstick";
        case ParticleTracingType::Bubble: scale = Vec3{3000}, position = {0, 0, 200}; return "pr_sponge";
        case ParticleTracingType::Flower: scale = Vec3{100}, position = {0, 0, 200}; return "ani_fx_watering";
        default: return {};
    }
}

void TraceCoverTool::SetTool(ParticleTracingType type, Ref<LetterManager> letterManager) {
    // The old tool goes before the new type is looked up, so a type without a tool, or a pool that
    // gives none, leaves no tool held.
    RecyclePreviousTool();
    Vec3 scale{1};
    Vec3 position{0};
    const std::string name = GetTemplateConfig(type, scale, position);
    if (name.empty()) {
        Log::Info("TraceCoverTool: no effect template name is set for the type {}", EnumName(type));
        return;
    }
    SceneObject* tool =
        letterManager && letterManager->objectPool ? letterManager->objectPool->Get(name) : nullptr;
    if (!tool) return;
    tool->SetParent(parent.Get(), Keep::LocalPose);
    tool->SetLocalPosition(position);
    tool->SetLocalScale(scale);
    // Tool, name and manager are recorded together, and only once a tool is held, so that
    // RecyclePreviousTool gives it back to the pool it came from.
    currentTool = tool;
    currentTemplateName = name;
    currentLetterManager = std::move(letterManager);
}

// Does nothing when no tool is held, so SetTool, RecycleTool and OnDestroy can each call it
// without checking first.
void TraceCoverTool::RecyclePreviousTool() {
    if (!currentTool || currentTemplateName.empty()) return;
    // The manager's object must also be active for the tool to go back to the pool; otherwise the
    // tool is destroyed.
    if (currentLetterManager && currentLetterManager->Object().IsActive() &&
        currentLetterManager->objectPool) {
        currentLetterManager->objectPool->Return(currentTemplateName, currentTool.Get());
    } else {
        currentTool->Destroy();
    }
    currentTool = nullptr;
    currentTemplateName.clear();
    currentLetterManager = nullptr;
}

}  // namespace mibbo::games::letters
