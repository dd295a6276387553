#pragma once

// After eight idle seconds in a row the title character suggests an activity in the room's speech bubble.
// Whatever keeps the child busy holds the timer, and releases it afterwards; holds do not nest.

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace mibbo::characters {

class PlayerMovementJoystick;
class SpeechBubble;
class SpeechBubbleRoutines;
struct SpeechBubbleActivity;

class SpeechBubbleManager final : public Component {
public:
    static constexpr int SPEECH_BUBBLE_IDLE_MAX = 8;
    static constexpr std::string_view kBubbleName = "SpeechBubble";

    static void Describe(Fields<SpeechBubbleManager>& fields);
    /// Of the current room; absent anywhere else.
    static Ref<SpeechBubbleManager> Instance();
    static Ref<SceneObject> FindHiddenByName(std::string_view name);

    /// Begins the once-a-second checks anew. It does not release a hold.
    void StartCheckSpeechBubbleStatus();
    /// Holds the timer, at zero.
    void StopCheckSpeechBubble();
    /// Releases the hold.
    void RestartCheckSpeechBubble() { _timerIsHolding = false; }
    /// Harmless when no bubble shows.
    void HideSpeechBubble();

    int GetTodayIndex() const;
    Ref<SpeechBubble> GetSpeechBubble() const;

    int idleCount = 0;
    bool _timerIsHolding = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLeavingFailed();

    Routine CheckStatus();
    /// The one at the routine's position, or the next that this build can enter. A routine with none gives
    /// way to the next routine that has one. Null when no routine has.
    const SpeechBubbleActivity* DueActivity() const;
    void Suggest(SpeechBubble& bubble) const;
    Routine Close(Ref<SpeechBubble> bubble);

    Asset<SpeechBubbleRoutines> routines;
    Ref<PlayerMovementJoystick> _player;
    RoutineHandle m_CorCheckSpeechBubbleStatus;
    RoutineHandle closing;
};

}  // namespace mibbo::characters
