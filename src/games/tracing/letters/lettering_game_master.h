#pragma once

// The presentation of one letter. As it is shown it takes the next effect type of the play's cycle (car,
// firework, bubble, flower), which picks the background, the letter's colour, the music and the tool; when a
// judge says the letter is done, it plays the ending of that type and opens the praise, which leads on to the
// next letter.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"

namespace mibbo::games::letters {

class LetterManager;
class TraceCoverTool;

enum class TracingType { ColorTracing, ParticleTracing };
MIBBO_ENUM(TracingType, ColorTracing, ParticleTracing);
enum class ParticleTracingType { None, Car, Firework, Bubble, Flower };
MIBBO_ENUM(ParticleTracingType, None, Car, Firework, Bubble, Flower);
enum class ParticleEnding { ending_01, ending_02 };
MIBBO_ENUM(ParticleEnding, ending_01, ending_02);

/// What each effect type brings, by type less one.
struct ParticleTracingLook {
    Color letterColor;
    std::string music;
    std::string endingEffect;
    Vec3 effectScale{1};
    float spotSeconds = 0;
    std::string endingSound;
};
const ParticleTracingLook* LookOf(ParticleTracingType type);

class LetteringGameMaster final : public Component {
public:
    static void Describe(Fields<LetteringGameMaster>& fields);

    /// True asks for the ending, anew if one runs; false does nothing.
    void GameEnd(bool ended);
    bool IsEnding() const { return ending.IsRunning(); }

    Ref<SceneObject> motion_opening;
    Ref<SceneObject> motion_ending;
    std::vector<Ref<SceneObject>> fx_ending;
    Ref<Animator> endingAnimator;
    /// The letter's body, whose lines take the colour of the type.
    Ref<SceneObject> letterSprite;
    Ref<SceneObject> endingParent;
    ParticleEnding particleMotion = ParticleEnding::ending_01;
    TracingType tracingType = TracingType::ParticleTracing;
    ParticleTracingType particleTracingType = ParticleTracingType::None;
    float waitTime = 2;
    float intervalTime = 0.2f;
    Ref<SceneObject> motion_ending_parent0;
    Ref<SceneObject> motion_ending_parent;
    Ref<TraceCoverTool> traceCoverTool;
    std::string car_animationName;
    std::string endingAudioName;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Routine StartEnding();
    Routine PlayEndingAudio(std::string soundName);
    void SetSpriteColorAndBGM();
    void Cleanup();
    void StopEndingAudio();

    Ref<LetterManager> m_letterManager;
    bool playEndingAudio = false;
    RoutineHandle ending;
    RoutineHandle endingAudio;
};

}  // namespace mibbo::games::letters
