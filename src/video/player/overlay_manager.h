#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace mibbo::video {

enum class Feedback { Play, SeekBack, SeekForward, VolumeUp, VolumeDown, VolumeMute };
MIBBO_ENUM(Feedback, Play, SeekBack, SeekForward, VolumeUp, VolumeDown, VolumeMute);

/// Flashes a sign over the film for what the viewer has just done, and shows when the film is waited for.
class OverlayManager final : public Component {
public:
    static void Describe(Fields<OverlayManager>& fields);

    void TriggerFeedback(Feedback feedback);
    void ShowStalled(bool stalled) { stalledIndicator->SetActive(stalled); }

private:
    /// It has a state for each kind of feedback, of the same name.
    Ref<Animator> animator;
    Ref<SceneObject> stalledIndicator;
};

}  // namespace mibbo::video
