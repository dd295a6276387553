#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "rooms/cameras/fading_object.h"

namespace mibbo::rooms {

/// Fades every `FadingObject` that stands between the main camera and Mibbo, and back once it does not.
class FadeObjectBlockingObject final : public Component {
public:
    static void Describe(Fields<FadeObjectBlockingObject>& fields);

    mibbo::LayerMask LayerMask;
    Ref<SceneObject> Player;  ///< Looked up at every check; the last one found stays.
    float FadedAlpha = 0.33f;
    float ChecksPerSecond = 10;
    int FadeFPS = 30;
    float FadeSpeed = 1;  ///< Whole fades a second.
    Vec3 TargetPositionOffset{0, 1, 0};

private:
    struct RunningFade {
        Ref<FadingObject> object;
        RoutineHandle routine;
    };

    void OnStart() override;
    Routine CheckForObjectsForMainCamera();
    std::vector<Ref<FadingObject>> FindBlockers();
    void FadeObjectOut(const Ref<FadingObject>& object);
    void FadeObjectIn(const Ref<FadingObject>& object);
    void ReplaceFade(const Ref<FadingObject>& object, float fromAlpha, float toAlpha);
    Routine Fade(Ref<FadingObject> object, float fromAlpha, float toAlpha) const;

    Ref<Camera> mainCamera;
    std::vector<Ref<FadingObject>> ObjectsBlockingView;
    std::vector<RunningFade> RunningFades;
};

}  // namespace mibbo::rooms
