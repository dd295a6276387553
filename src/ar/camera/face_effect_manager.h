#pragma once

// Puts the chosen filter on the child's face: its template rides on the tracked face, its frame goes round
// the picture, its sound and tune play, and a blink or an open mouth adds what the filter has for them. The
// templates of the last five filters are kept, so that flicking through the strip makes nothing anew.

#include <deque>
#include <map>

#include "ar/camera/camera_frame_controller.h"
#include "ar/camera/effect_data.h"
#include "engine/ar/ar_face_manager.h"

namespace mibbo::ar::camera {

class FaceEffectManager final : public Component {
public:
    static void Describe(Fields<FaceEffectManager>& fields);
    static Ref<FaceEffectManager> Instance() { return instance; }

    /// Ignores an index out of range and the filter already on.
    void SwitchEffectData(int index);
    /// Back to no filter; the filter's sound and the tune go on.
    void ResetFaceTemplate();
    std::string GetEffectName(int index) const;

    int CurrentEffectIndex() const { return _currentEffectIndex; }
    const Asset<EffectData>& CurrentEffectData() const { return _currentEffectData; }
    /// The template on the face now, or null.
    SceneObject* CurrentFaceEffect() const { return _currentFaceEffectInstance.Get(); }
    SceneObject* CurrentMouthInstance() const { return _activeMouthInstance.Get(); }
    SceneObject* CurrentBlinkEffect() const { return _activeBlinkInstance.Get(); }

    float BlinkLeft() const { return _currentBlinkLeft; }
    float BlinkRight() const { return _currentBlinkRight; }
    float JawOpen() const { return _currentJawOpen; }
    Signal<bool> OnBlink;
    Signal<bool> OnMouthOpen;
    Signal<float, float, float> OnBlendShapeUpdate;

    std::vector<Asset<EffectData>> effectDatas;
    Asset<EffectData> noFilterData;
    Ref<CameraFrameController> cameraFrameController;
    Ref<ArFaceManager> arFaceManager;
    Ref<Camera> targetCamera;
    int maxCachedFaceEffects = 5;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void ApplyEffectState();
    void PutFaceTemplate(TrackedFace& face);
    void RenewSeparateParticle();
    void EvictOldestFaceEffect();
    void FacesChanged(const mibbo::FacesChanged& changes);
    void ProcessFace(const TrackedFace& face);
    void TryBlinkEffect();
    void HandleMouth(bool open);
    Routine PlaySoundLoop(Asset<Sound> clip, float interval);
    TrackedFace* FirstTrackedFace() const;

    inline static Ref<FaceEffectManager> instance;

    int _currentEffectIndex = -1;
    Asset<EffectData> _currentEffectData;
    Ref<SceneObject> _currentSeparateParticle;
    Ref<SceneObject> _currentFaceEffectInstance;
    std::map<const Template*, Ref<SceneObject>> _faceEffectCache;
    std::deque<const Template*> _lruCacheOrder;
    std::map<const Template*, std::vector<Ref<SceneObject>>> _effectPool;
    float _currentBlinkLeft = 0, _currentBlinkRight = 0, _currentJawOpen = 0;
    bool _wasBlinking = false, _wasMouthOpen = false;
    double _lastBlinkTime = -1e9;
    Ref<SceneObject> _activeBlinkInstance;
    Ref<SceneObject> _activeMouthInstance;
    RoutineHandle _playSoundRoutine;
    ConnectionId facesConnection = 0;
};

}  // namespace mibbo::ar::camera
