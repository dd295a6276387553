#pragma once

#include "engine/assets/asset.h"
#include "engine/physics/collider.h"

namespace mibbo {
class AudioSource;
class Sound;
}  // namespace mibbo

namespace mibbo::characters {

/// Knows whether the player stands in the trigger of its object.
class PlayerSensor : public Component, public ITriggerListener {
public:
    bool IsPlayerInArea() const { return isPlayerInArea; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool isPlayerInArea = false;
};

/// Where the player must stand for a family member to answer.
class EmotionArea final : public PlayerSensor {};

/// A sound for a clip's events, which can be kept for when the player is near.
class EmotionAnimSound final : public PlayerSensor {
public:
    static void Describe(Fields<EmotionAnimSound>& fields);

    void PlayNearSound();

private:
    Ref<AudioSource> audioSource;
    Asset<Sound> m_clip;
    bool useNearSound = false;
};

}  // namespace mibbo::characters
