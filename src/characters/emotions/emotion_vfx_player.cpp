/*
 * Shows pooled effect instances, one at a time, with a separate queue for each template key. An
 * effect goes back to its queue when its duration is over, when the next one starts or when the
 * component is disabled. _currentInstance is emptied on the first return, so a second does
 * nothing.
 */
#include "characters/emotions/emotion_vfx_player.h"

#include "characters/emotions/emotion_vfx.h"

namespace mibbo::characters {

MIBBO_REGISTER(EmotionVFXPlayer);

void EmotionVFXPlayer::Describe(Fields<EmotionVFXPlayer>& fields) {
    fields("maxPoolSizePerTemplate", &EmotionVFXPlayer::maxPoolSizePerTemplate);
}

Ref<EmotionVFX> EmotionVFXPlayer::PlayParticleSystem(const Asset<Template>& vfx) {
    if (!vfx) return nullptr;
    // Left running, the old routine would wake later and put the new instance away too early.
    _playRoutine.Stop();
    ReturnCurrentToPool();

    // ReturnCurrentToPool reads the queue's key from here, so this may change only after the old
    // instance is back.
    _currentTemplate = vfx;
    _currentInstance = TakeInstance(*vfx);
    _currentInstance->SetActive(true);
    const Ref<EmotionVFX> effect = _currentInstance->Get<EmotionVFX>();
    if (effect) _playRoutine = StartRoutine(Play(effect));
    return effect;
}

Routine EmotionVFXPlayer::Play(Ref<EmotionVFX> effect) {
    effect->PlayVFX();
    co_await Seconds{effect->GetDuration()};
    effect->StopVFX();
    ReturnCurrentToPool();
}

SceneObject& EmotionVFXPlayer::TakeInstance(const Template& vfx) {
    auto& idle = _pool[vfx.key];
    if (idle.empty()) return vfx.Instantiate(&Object());
    SceneObject& instance = *idle.front();
    idle.pop_front();
    return instance;
}

void EmotionVFXPlayer::ReturnCurrentToPool() {
    const Ref<SceneObject> instance = std::exchange(_currentInstance, nullptr);
    if (!instance) return;
    instance->SetActive(false);
    auto& idle = _pool[_currentTemplate->key];
    // With a bound of 10, the tenth idle instance is kept and an eleventh destroyed.
    if (maxPoolSizePerTemplate <= 0 || std::ssize(idle) < maxPoolSizePerTemplate) {
        idle.push_back(instance);
    } else {
        instance->Destroy();
    }
}

void EmotionVFXPlayer::OnDestroy() {
    if (_currentInstance) _currentInstance->Destroy();
    for (const auto& [key, idle] : _pool) {
        for (const auto& instance : idle) {
            if (instance) instance->Destroy();
        }
    }
}

}  // namespace mibbo::characters
