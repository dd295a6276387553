/*
 * Runs a scene change as one routine behind two picture shapes: close the mask, load, open it
 * again. Requests pass through BeginLoad, which raises isLoading and holds the touch lock;
 * LoadSceneWithWait drops both once the load has ended, whether or not it succeeded. Closing grows
 * the cover from nothing, opening grows a hole in the full cover, and both halves share the one
 * tween in `animation`, so a new half cuts off the one before.
 */
#include "shell/transition/transition_manager.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "shell/common/common_constant.h"
#include "shell/common/common_utilities.h"
#include "shell/common/shell_analytics.h"
#include "shell/content/content_resource_manager.h"

namespace mibbo::shell {
namespace {

// A round shape this much wider than the screen reaches past its corners.
constexpr float kOverscan = 1.25f;

Ref<TransitionManager> instance;

void SetSide(const Image& shape, float side) {
    shape.GetRect().SetSizeDelta(Vec2{side});
}

}  // namespace

void TransitionManager::Describe(Fields<TransitionManager>& fields) {
    using Self = TransitionManager;
    fields("transitionTime", &Self::transitionTime);
    fields("transitionImage", &Self::transitionImage).Required();
    fields("transitionColor", &Self::transitionColor);
    fields("rotation", &Self::rotation);
    fields("transitionSoundClip", &Self::transitionSoundClip);
    fields("transitionCanvas", &Self::transitionCanvas).Required();
    fields("parentMaskImage", &Self::parentMaskImage).Required();
    fields("cutoutMask", &Self::cutoutMask).Required();
    fields("spawnId", &Self::spawnId);
    fields("last_Space_SceneName", &Self::last_Space_SceneName);
    fields.Call("LoadLastSpaceRoomLevel", &Self::LoadLastSpaceRoomLevel);
}

MIBBO_REGISTER(TransitionManager);

Ref<TransitionManager> TransitionManager::Instance() {
    return instance;
}

void TransitionManager::OnCreate() {
    if (!ClaimOnlyInstance(*this, instance)) return;
    // Hole and cover take the same picture, so the mask opens in the shape in which it closed.
    parentMaskImage->picture = transitionImage;
    cutoutMask->picture = transitionImage;
    cutoutMask->color = transitionColor;
}

bool TransitionManager::LoadLevel(std::string sceneName, float delay) {
    if (isLoading) return false;
    const std::string& leaving = Scenes::CurrentName();
    // Noted at the request, not on arrival. Leaving a scene that is not a room keeps the older
    // name, so LoadLastSpaceRoomLevel still finds the way back from there.
    if (CommonUtilities::IsRoomScene(leaving)) last_Space_SceneName = leaving;
    ShellAnalytics::LogSceneTransition(leaving, sceneName);
    // Swapped after the log call, which therefore gets the name as it was asked for.
    if (sceneName == "HallWay_Space_Scene") sceneName = CommonConstant::HallwayScene;

    const bool firstEntry = (leaving == "Title_Scene" || leaving == "DownloadScene") &&
                            sceneName == CommonConstant::LivingRoomScene;
    BeginLoad(std::move(sceneName), delay, !firstEntry);
    return true;
}

void TransitionManager::LoadLastSpaceRoomLevel(float delay) {
    if (isLoading) return;
    const std::string room =
        last_Space_SceneName.empty() ? CommonConstant::LivingRoomScene : last_Space_SceneName;
    ShellAnalytics::LogSceneTransition(Scenes::CurrentName(), room);
    BeginLoad(room, delay, true);
}

void TransitionManager::ReturnToLastRoomWhenFree() {
    StartRoutine(ReturnWhenFree());
}

Routine TransitionManager::ReturnWhenFree() {
    co_await While{[this] { return isLoading; }};
    LoadLastSpaceRoomLevel();
}

void TransitionManager::BeginLoad(std::string sceneName, float delay, bool playSound) {
    Log::Info("[TransitionManager] Loading {}", sceneName);
    // Raised before the routine starts, so a second request during the delay is already dropped.
    isLoading = true;
    CommonUtilities::canTouch.Hold(TouchLock::kTransition);
    StartRoutine(LoadSceneWithWait(std::move(sceneName), delay, playSound));
}

// The name comes by value because the routine outlives the call that started it: a reference could
// dangle after the first co_await.
Routine TransitionManager::LoadSceneWithWait(std::string sceneName, float delay, bool playSound) {
    co_await Seconds{delay};
    // A mask left closed stays so: growing it anew would flash the scene beneath.
    if (!IsCovered()) {
        const Tween closing = StartAnimation(transitionTime / 2, playSound);
        co_await closing;
    }
    ShellAnalytics::LogSceneEnter(sceneName);

    const Future<> load = ContentResourceManager::Instance()->LoadSceneAsync(sceneName);
    co_await load.Done();

    isLoading = false;
    CommonUtilities::canTouch = true;
    CommonUtilities::canTouch.Release(TouchLock::kTransition);
    if (load.Failed()) {
        Log::Error("[TransitionManager] Failed to load scene '{}': {}", sceneName, load.Error());
        // The scene that was to open the mask never came.
        CommonUtilities::stopEndTransition = false;
        // A pose left for the way back into this room would be taken by whichever room comes next.
        if (CommonUtilities::IsRoomScene(Scenes::CurrentName())) playerPositionData.reset();
        LoadFailed.Emit(sceneName);
    }
    // With the flag up the mask is left closed for the new scene to open, as OrientationChecker
    // does.
    if (!CommonUtilities::stopEndTransition) EndAnimation(transitionTime / 2);
}

// The opening is asked for as the closing starts, with a delay of one third, so the two meet end
// to end. For 1.5 s the mask is closed by 0.5 s and open by 1.0 s.
void TransitionManager::PlayTransition(float seconds, float startDelay) {
    StartAfter(startDelay, [this, third = seconds / 3] {
        StartAnimation(third, true);
        PlayEndHalfTransition(third, third);
    });
}

void TransitionManager::PlayStartHalfTransition(float seconds, float startDelay) {
    StartAfter(startDelay, [this, seconds] { StartAnimation(seconds, true); });
}

void TransitionManager::PlayEndHalfTransition(float seconds, float startDelay) {
    StartAfter(startDelay, [this, seconds] {
        // A load that began meanwhile needs the cover, and opens it itself.
        if (!isLoading) EndAnimation(seconds);
    });
}

bool TransitionManager::IsMaskShowing() const {
    return parentMaskImage->Object().IsActiveSelf();
}

bool TransitionManager::IsCovered() const {
    return IsMaskShowing() && !animation.IsActive();
}

Tween TransitionManager::StartAnimation(float seconds, bool playSound) {
    ResetShapes(0);
    if (playSound) PlayTransitionSound();
    return Grow(*cutoutMask, seconds);
}

void TransitionManager::EndAnimation(float seconds) {
    ResetShapes(MaxSize());
    Grow(*parentMaskImage, seconds).OnComplete([this] { parentMaskImage->Object().SetActive(false); });
}

void TransitionManager::OnLateUpdate() {
    // The window may be resized, or the screen turned, while it is covered.
    if (IsCovered()) SetSide(*cutoutMask, MaxSize());
}

// The old tween has to die first, or it would go on resizing a shape that is being reset. The hole
// starts at 0 in both halves; the cover starts at 0 to close and at full size to open.
void TransitionManager::ResetShapes(float coverSize) {
    animation.Kill();
    parentMaskImage->Object().SetActive(true);
    parentMaskImage->Object().SetLocalRotation(kNoRotation);
    cutoutMask->Object().SetLocalRotation(kNoRotation);
    SetSide(*parentMaskImage, 0);
    SetSide(*cutoutMask, coverSize);
}

// Callers go through ResetShapes first, since this replaces `animation` without stopping it. The
// full side is measured anew at each step, so a resize midway is followed. With a full side of
// 2400, a part of 0.5 gives 1200 and, if rotation is on, 90 degrees.
Tween TransitionManager::Grow(Image& shape, float seconds) {
    animation = Tweens::FromTo(this, 0.f, 1.f, seconds, [this, &shape](float part) {
        SetSide(shape, part * MaxSize());
        if (rotation) shape.Object().SetLocalEuler({0, 0, 180 * part});
    });
    return animation.SetEase(Ease::InOutQuad);
}

void TransitionManager::PlayTransitionSound() {
    auto& source = Object().GetOrAdd<AudioSource>();
    if (transitionSoundClip) source.SetClip(transitionSoundClip);
    source.Play();
}

// A 1920 x 1080 canvas gives 1.25 * 1920 = 2400, more than its diagonal of about 2203, so a round
// shape covers the corners.
float TransitionManager::MaxSize() const {
    const Vec2 screen = transitionCanvas->Size();
    return kOverscan * std::max(screen.x, screen.y);
}

}  // namespace mibbo::shell
