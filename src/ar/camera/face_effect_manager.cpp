/*
 * Holds one current filter and drives what is shown and heard for it. SwitchEffectData and
 * ResetFaceTemplate set the filter and its index together, then call ApplyEffectState to renew the
 * frame, the burst, the mouth prop and the face template. A face that turns up later gets its
 * template through FacesChanged. On each update ProcessFace compares the blink and jaw readings
 * with the filter's thresholds and acts on the changes. OnDisable destroys the objects made here
 * and empties the caches that point to them.
 */
#include "ar/camera/face_effect_manager.h"

#include <algorithm>

#include "ar/camera/camera_sound_controller.h"
#include "engine/core/waits.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "services/analytics/firebase_analytics_manager.h"

namespace mibbo::ar::camera {

MIBBO_REGISTER(FaceEffectManager);

namespace {

// The time a system emits plus the longest life of a particle, so the last one can fade: 2 seconds
// of emission and a life of 1.5 give 3.5. An effect without particles gets 3 seconds.
float ParticleLife(SceneObject& instance) {
    const Ref<ParticleSystem> particles = instance.GetInChildren<ParticleSystem>();
    return particles ? particles->Duration() + particles->LongestLifeSeconds() : 3.f;
}

void RestartParticles(SceneObject& instance) {
    for (const Ref<ParticleSystem>& particles : instance.GetAllInChildren<ParticleSystem>()) {
        // Cleared first, so that the effect begins anew with no particles left from its last
        // showing.
        particles->StopAndClear();
        particles->Play();
    }
}

}  // namespace

void FaceEffectManager::Describe(Fields<FaceEffectManager>& fields) {
    fields("effectDatas", &FaceEffectManager::effectDatas);
    fields("noFilterData", &FaceEffectManager::noFilterData);
    fields("cameraFrameController", &FaceEffectManager::cameraFrameController);
    fields("arFaceManager", &FaceEffectManager::arFaceManager);
    fields("targetCamera", &FaceEffectManager::targetCamera);
    fields("maxCachedFaceEffects", &FaceEffectManager::maxCachedFaceEffects);
    fields.Call("SwitchEffectData", &FaceEffectManager::SwitchEffectData);
    fields.Call("ResetFaceTemplate", &FaceEffectManager::ResetFaceTemplate);
}

void FaceEffectManager::OnCreate() {
    instance = this;
    if (!targetCamera) targetCamera = Camera::Main();
}

// Connects at each enabling, paired with the disconnection in OnDisable, so that faces are not
// heard twice.
void FaceEffectManager::OnEnable() {
    if (!arFaceManager) arFaceManager = Scenes::Find<ArFaceManager>();
    if (arFaceManager)
        facesConnection = arFaceManager->facesChanged.Connect(this, &FaceEffectManager::FacesChanged);
}

void FaceEffectManager::OnStart() {
    // Starts from no filter as ResetFaceTemplate does, but without the choice sound.
    _currentEffectData = noFilterData;
    _currentEffectIndex = -1;
    ApplyEffectState();
}

std::string FaceEffectManager::GetEffectName(int index) const {
    if (index < 0 || index >= int(effectDatas.size()) || !effectDatas[index]) return {};
    return std::string(effectDatas[index]->Name());
}

void FaceEffectManager::SwitchEffectData(int index) {
    if (index < 0 || index >= int(effectDatas.size()) || index == _currentEffectIndex) return;
    _currentEffectData = effectDatas[index];
    _currentEffectIndex = index;
    // Stopped before any new sound, or the old filter's loop would go on cutting into the new
    // one's.
    _playSoundRoutine.Stop();

    const Ref<CameraSoundController> player = CameraSoundController::Instance();
    if (player) {
        player->PlayBGM(_currentEffectData->effectType);
        player->PlaySound(CameraSoundNames::CAMERA_CHOICE);
        // The filter's own sound cuts the choice off, as the player plays one effect at a time.
        if (const Asset<Sound>& clip = _currentEffectData->filterSoundClip) {
            if (_currentEffectData->isLoop) {
                // The loop has no end of its own, so its handle is kept for the next switch or
                // OnDisable to stop it.
                _playSoundRoutine = StartRoutine(PlaySoundLoop(clip, _currentEffectData->loopInterval));
            } else {
                player->PlaySound(clip);
            }
        }
    }
    ApplyEffectState();
    const std::string name = GetEffectName(index);
    Log::Info("[FaceEffectManager] Switched effect data to: {}", name);
    services::FirebaseAnalyticsManager::Instance()->LogEvent("camera_filter",
                                                             {{"filter_name", EffectData::FilterName(name)}});
}

void FaceEffectManager::ResetFaceTemplate() {
    if (const Ref<CameraSoundController> player = CameraSoundController::Instance()) {
        player->PlaySound(CameraSoundNames::CAMERA_CHOICE);
    }
    _currentEffectData = noFilterData;
    // With -1 no filter counts as already on, so the one just taken off can be chosen again.
    _currentEffectIndex = -1;
    ApplyEffectState();
}

Routine FaceEffectManager::PlaySoundLoop(Asset<Sound> clip, float interval) {
    for (;;) {
        // Looked up on each round, as the controller may have changed or gone during the wait.
        if (const Ref<CameraSoundController> player = CameraSoundController::Instance())
            player->PlaySound(clip);
        if (interval > 0) {
            // Counted from the start of the sound, not from its end, so a clip longer than the
            // interval is started again before it is over.
            co_await Seconds(interval);
        } else {
            // Even without an interval a frame must pass, or this endless loop would never hand
            // control back.
            co_await NextFrame();
        }
    }
}

// Gives the first face that is there, whatever its tracking state; OnUpdate checks that state for
// itself.
TrackedFace* FaceEffectManager::FirstTrackedFace() const {
    if (!arFaceManager) return nullptr;
    for (const Ref<TrackedFace>& face : arFaceManager->trackables()) {
        if (face) return face.Get();
    }
    return nullptr;
}

// A null filter is allowed: the frame is hidden, and no burst, prop or template is made.
void FaceEffectManager::ApplyEffectState() {
    const EffectData* effect = _currentEffectData.Get();
    if (cameraFrameController) {
        if (effect && effect->frameIndex != -1) {
            cameraFrameController->SetFrame(effect->frameIndex);
        } else {
            cameraFrameController->HideFrame();
        }
    }
    RenewSeparateParticle();
    // A mouth prop belongs to the filter that made it.
    if (_activeMouthInstance) _activeMouthInstance->Destroy();
    _activeMouthInstance = nullptr;
    // The mouth counts as closed again, so one held open through the switch is a new opening for
    // the new filter. With a jaw value of 0.8 and a threshold of 0.5, the next ProcessFace shows
    // the new prop.
    _wasMouthOpen = false;
    if (effect && effect->faceEffectTemplate) {
        // With no face yet, nothing is made here; FacesChanged puts the template on once a face is
        // added.
        if (TrackedFace* face = FirstTrackedFace()) PutFaceTemplate(*face);
        return;
    }
    // Hidden rather than destroyed, as the cache keeps it for the next time its filter is chosen.
    if (_currentFaceEffectInstance) _currentFaceEffectInstance->SetActive(false);
    _currentFaceEffectInstance = nullptr;
}

void FaceEffectManager::FacesChanged(const mibbo::FacesChanged& changes) {
    // Only arrivals matter here, and of several faces added at once the first one gets the
    // template.
    if (changes.added.empty() || !_currentEffectData || !_currentEffectData->faceEffectTemplate) return;
    PutFaceTemplate(*changes.added.front());
}

// Hides the instance now shown, then takes the one cached for this template or makes it, marks it
// as the latest used and sees that it hangs on the given face. The cache goes by template, so
// filters with the same template share one instance.
void FaceEffectManager::PutFaceTemplate(TrackedFace& face) {
    if (_currentFaceEffectInstance) _currentFaceEffectInstance->SetActive(false);
    _currentFaceEffectInstance = nullptr;
    if (!_currentEffectData || !_currentEffectData->faceEffectTemplate) return;
    const Template* source = _currentEffectData->faceEffectTemplate.Get();

    auto cached = _faceEffectCache.find(source);
    if (cached != _faceEffectCache.end() && cached->second) {
        _currentFaceEffectInstance = cached->second;
        _currentFaceEffectInstance->SetActive(true);
    } else {
        // A miss, or an instance that went with a face that left.
        if (cached == _faceEffectCache.end() && maxCachedFaceEffects > 0 &&
            int(_faceEffectCache.size()) >= maxCachedFaceEffects) {
            // Makes room before the new instance is added: with a limit of 5 and five entries, one
            // goes and the count returns to 5. An entry whose instance has gone is refilled in
            // place and pushes nothing out. A limit of zero or less means no limit.
            EvictOldestFaceEffect();
        }
        SceneObject& made = source->Instantiate(&face.Object());
        _currentFaceEffectInstance = &made;
        _faceEffectCache[source] = &made;
    }
    // Taken out before it is added at the back, so each template stands in the queue once, with
    // the longest unused at the front.
    std::erase(_lruCacheOrder, source);
    _lruCacheOrder.push_back(source);

    SceneObject& shown = *_currentFaceEffectInstance;
    // A cached instance may still hang on an earlier face. Its local pose is read before the move
    // and set again after it, so a hat 0.1 above the old face sits 0.1 above the new one.
    if (shown.Parent() != &face.Object()) {
        const Vec3 position = shown.LocalPosition();
        const Quat rotation = shown.LocalRotation();
        const Vec3 scale = shown.LocalScale();
        shown.SetParent(&face.Object());
        shown.SetLocalPose(position, rotation, scale);
    }
}

// Takes the template out of both the queue and the map, which must hold the same templates.
// PutFaceTemplate lets go of the shown instance before it calls this, so with a limit of 1 the one
// just hidden can be destroyed.
void FaceEffectManager::EvictOldestFaceEffect() {
    if (_lruCacheOrder.empty()) return;
    const Template* oldest = _lruCacheOrder.front();
    _lruCacheOrder.pop_front();
    const auto cached = _faceEffectCache.find(oldest);
    if (cached == _faceEffectCache.end()) return;
    if (cached->second) cached->second->Destroy();
    _faceEffectCache.erase(cached);
}

void FaceEffectManager::RenewSeparateParticle() {
    // The old burst goes on any change of filter, even when the new one has none.
    if (_currentSeparateParticle) _currentSeparateParticle->Destroy();
    _currentSeparateParticle = nullptr;
    const EffectData* effect = _currentEffectData.Get();
    if (!effect || effect->particleType != ParticleType::Separate) return;
    if (!effect->particleTemplate) {
        Log::Warning("[FaceEffectManager] {} wants a separate particle but has no template", effect->Name());
        return;
    }
    TrackedFace* face = FirstTrackedFace();
    if (!face) {
        Log::Warning("[FaceEffectManager] No face is tracked: the particle stays where its template is");
        _currentSeparateParticle = &effect->particleTemplate->Instantiate();
        return;
    }
    // Made on the face, then left behind where the face was.
    SceneObject& made = effect->particleTemplate->Instantiate(&face->Object());
    made.SetParent(nullptr);
    _currentSeparateParticle = &made;
}

void FaceEffectManager::OnUpdate() {
    // Each frame reads the newest reading of the face that the tracker handed over.
    if (const TrackedFace* face = FirstTrackedFace();
        face && face->trackingState() == TrackingState::Tracking) {
        ProcessFace(*face);
    }
}

void FaceEffectManager::ProcessFace(const TrackedFace& face) {
    if (!face.HasLandmarks()) return;  // Without points nothing blinks or opens.
    const FaceReading& reading = face.Reading();
    _currentBlinkLeft = reading.blinkLeft;
    _currentBlinkRight = reading.blinkRight;
    _currentJawOpen = reading.jawOpen;
    OnBlendShapeUpdate.Emit(_currentBlinkLeft, _currentBlinkRight, _currentJawOpen);

    const EffectData* effect = _currentEffectData.Get();
    const float blinkThreshold = effect ? effect->blinkThreshold : 0.5f;
    const float mouthThreshold = effect ? effect->mouthOpenThreshold : 0.5f;
    // Both eyes must pass the threshold, so a wink is no blink: 0.9 and 0.2 against 0.5 gives
    // false. A value equal to the threshold does not count either.
    const bool blinking = _currentBlinkLeft > blinkThreshold && _currentBlinkRight > blinkThreshold;
    const bool mouthOpen = _currentJawOpen > mouthThreshold;
    // Listeners hear changes only, not every frame. The blink effect starts when the eyes close,
    // while the mouth is handled both on opening and on closing.
    if (blinking != _wasBlinking) OnBlink.Emit(blinking);
    if (mouthOpen != _wasMouthOpen) OnMouthOpen.Emit(mouthOpen);
    if (blinking && !_wasBlinking) TryBlinkEffect();
    if (mouthOpen != _wasMouthOpen) HandleMouth(mouthOpen);
    // Stored last, because the checks above compare this reading with the one before.
    _wasBlinking = blinking;
    _wasMouthOpen = mouthOpen;
}

void FaceEffectManager::TryBlinkEffect() {
    const EffectData* effect = _currentEffectData.Get();
    // One blink effect at a time; while one is showing, further blinks are let go.
    if (!effect || !effect->blinkEffectTemplate || _activeBlinkInstance) return;
    const double now = Time::Now();
    // A blink turned away does not move _lastBlinkTime, so it does not lengthen the wait. With a
    // cooldown of 0.5 and an effect at 10.0, a blink at 10.3 is refused and one at 10.6 passes, if
    // the first effect is over.
    if (now - _lastBlinkTime < effect->blinkCooldown) return;
    _lastBlinkTime = now;

    // From the pool: an effect that played is restarted rather than made again.
    const Template* source = effect->blinkEffectTemplate.Get();
    std::vector<Ref<SceneObject>>& pool = _effectPool[source];
    // Drops entries whose object has been destroyed, as the loop below uses each one without a
    // check.
    std::erase_if(pool, [](const Ref<SceneObject>& kept) { return !kept; });
    SceneObject* shown = nullptr;
    for (const Ref<SceneObject>& kept : pool) {
        if (!kept->IsActiveSelf()) shown = kept.Get();
    }
    if (shown) {
        shown->SetActive(true);
        RestartParticles(*shown);
    } else {
        Ref<Camera> camera = targetCamera ? targetCamera : Camera::Main();
        shown = &source->Instantiate(camera ? &camera->Object() : nullptr);
        pool.push_back(shown);
    }
    _activeBlinkInstance = shown;
    const float seconds =
        effect->blinkEffectDuration > 0 ? effect->blinkEffectDuration : ParticleLife(*shown);
    // Held as a Ref so that the delayed call can tell whether the object has been destroyed
    // meanwhile.
    const Ref<SceneObject> returned = shown;
    StartAfter(seconds, [this, returned] {
        if (!returned) return;
        returned->SetActive(false);
        // Lets the next blink through, and leaves the mark alone if it belongs to another effect.
        if (_activeBlinkInstance == returned.Get()) _activeBlinkInstance = nullptr;
    });
    if (effect->blinkAudioClip) {
        if (const Ref<CameraSoundController> player = CameraSoundController::Instance()) {
            player->PlaySound(effect->blinkAudioClip);
        }
    }
}

// Called only when the mouth changes, so the particles restart once for each opening. With
// restoreFaceTemplateOnMouthClose off, the prop stays up after the mouth closes, until the filter
// changes or the component is disabled.
void FaceEffectManager::HandleMouth(bool open) {
    const EffectData* effect = _currentEffectData.Get();
    if (!effect || !effect->instanceTemplate) return;
    if (open) {
        // One mouth prop for each filter, shown again at each opening.
        if (!_activeMouthInstance) {
            TrackedFace* face = FirstTrackedFace();
            if (!face) return;
            _activeMouthInstance = &effect->instanceTemplate->Instantiate(&face->Object());
        }
        _activeMouthInstance->SetActive(true);
        RestartParticles(*_activeMouthInstance);
    } else if (effect->restoreFaceTemplateOnMouthClose && _activeMouthInstance) {
        _activeMouthInstance->SetActive(false);
    }
}

void FaceEffectManager::OnDisable() {
    // Disconnected first, so no arriving face can add an instance while the caches are being
    // emptied.
    if (arFaceManager) arFaceManager->facesChanged.Disconnect(facesConnection);
    if (_currentSeparateParticle) _currentSeparateParticle->Destroy();
    _currentFaceEffectInstance = nullptr;
    for (auto& [source, made] : _faceEffectCache) {
        if (made) made->Destroy();
    }
    _faceEffectCache.clear();
    // Emptied along with the map; a template left here would later be evicted without an entry to
    // remove, and no room would be made.
    _lruCacheOrder.clear();
    _playSoundRoutine.Stop();
    for (auto& [source, pool] : _effectPool) {
        for (const Ref<SceneObject>& kept : pool) {
            if (kept) kept->Destroy();
        }
    }
    _effectPool.clear();
    _activeBlinkInstance = nullptr;
    if (_activeMouthInstance) _activeMouthInstance->Destroy();
    _activeMouthInstance = nullptr;
}

}  // namespace mibbo::ar::camera
