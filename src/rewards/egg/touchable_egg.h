#pragma once

#include "engine/scene/component.h"
#include "framework/sound/audio_source_container.h"
#include "rooms/touch/touchable.h"

namespace mibbo {
class Renderer;
}

namespace mibbo::rewards {

class FingerPointer;

enum class EggType { Timer, Mission };
MIBBO_ENUM(EggType, Timer, Mission);

/// The day's egg in a room: it calls when Mibbo comes near, and a tap opens the egg game. Once spent it is
/// dim until midnight. The room's voice table starts with its call, and its "not yet".
class TouchableEgg final : public Component, public rooms::ITouchable {
public:
    static constexpr float TouchableDistance = 6;

    static void Describe(Fields<TouchableEgg>& fields);

    void OnTouch(Vec3 point) override;
    /// A spent egg answers the question aloud.
    bool IsTouchable() override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void UpdateTextureColorByTimer();
    void Say(int line);

    EggType eggType = EggType::Timer;
    Ref<FingerPointer> m_Guide;
    Ref<SceneObject> m_TimeBubble;
    /// Unless given, the first below the egg.
    Ref<Renderer> targetRenderer;

    Ref<SceneObject> m_player;
    framework::PlayingSound proximityAudioSource;
    Color baseTextureColor;
    bool isPlayerInRange = false;
};

}  // namespace mibbo::rewards
