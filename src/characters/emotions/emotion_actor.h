#pragma once

#include "engine/scene/component.h"

namespace mibbo {
class Animator;
}

namespace mibbo::characters {

class EmotionSetRepository;
class EmotionSound;
class EmotionVFXPlayer;

/// The parts with which a character acts out an emotion. A step whose part is absent is skipped.
struct EmotionActor {
    static void Describe(Fields<EmotionActor>& fields);
    /// With the parts found at or below `root`.
    static EmotionActor Of(const SceneObject& root, Ref<Animator> animator);

    /// A random variant of the emotion: effect, sound and clip. False if the character has none.
    bool Play(std::string_view emotionKey) const;

    Ref<EmotionSetRepository> emotionSetRepo;
    Ref<EmotionSound> emotionSound;
    Ref<EmotionVFXPlayer> emotionVFXPlayer;
    Ref<Animator> animator;
};

}  // namespace mibbo::characters
