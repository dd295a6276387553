#pragma once

// Changes scenes behind a mask. The first scene carries it, and it lasts for the run.
//
// Touches are locked from a request until its load has ended. A request during a load is dropped. A load that
// fails is logged, and the mask opens on the old scene, free to play.

#include <optional>

#include "engine/animation/tween.h"
#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "shell/transition/player_position_data.h"

namespace mibbo {
class Image;
class UiRect;
}  // namespace mibbo

namespace mibbo::shell {

class TransitionManager final : public Component {
public:
    static void Describe(Fields<TransitionManager>& fields);
    static Ref<TransitionManager> Instance();

    /// Times are in seconds. False if a load was already under way, which keeps it and drops this one.
    bool LoadLevel(std::string sceneName, float delay = 0);
    /// The living room, if no room has been left yet.
    void LoadLastSpaceRoomLevel(float delay = 0);
    /// The same, but it waits for a running load to end rather than be dropped: the way out of a dead end.
    void ReturnToLastRoomWhenFree();

    /// Closes in the first third of the time and opens in the second.
    void PlayTransition(float seconds, float startDelay = 0);
    void PlayStartHalfTransition(float seconds, float startDelay = 0);
    void PlayEndHalfTransition(float seconds, float startDelay = 0);

    bool IsLoading() const { return isLoading; }
    /// From the start of a closing half to the end of the next opening one.
    bool IsMaskShowing() const;
    /// Between those halves, while nothing of the scene shows.
    bool IsCovered() const;

    /// Fires with the scene's name when a load has failed: whoever paused the room to leave it can resume.
    Signal<const std::string&> LoadFailed;

    /// Where the character arrives in the next room. It stays until someone replaces it.
    std::string spawnId;
    std::string last_Space_SceneName;
    /// An exact pose for the next room, which clears it.
    std::optional<PlayerPositionData> playerPositionData;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void BeginLoad(std::string sceneName, float delay, bool playSound);
    Routine LoadSceneWithWait(std::string sceneName, float delay, bool playSound);
    Routine ReturnWhenFree();
    Tween StartAnimation(float seconds, bool playSound);
    void EndAnimation(float seconds);
    Tween Grow(Image& shape, float seconds);
    void ResetShapes(float coverSize);
    void PlayTransitionSound();
    float MaxSize() const;

    float transitionTime = 1;
    Asset<Picture> transitionImage;
    Color transitionColor = kWhite;
    bool rotation = false;
    Asset<Sound> transitionSoundClip;
    Ref<UiRect> transitionCanvas;
    /// The hole, a mask that shows nothing itself, and its child, the cover, which shows only outside it.
    Ref<Image> parentMaskImage;
    Ref<Image> cutoutMask;

    bool isLoading = false;
    Tween animation;
};

}  // namespace mibbo::shell
