#pragma once

#include <deque>
#include <map>

#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "engine/scene/event.h"
#include "shell/waiting/minigame_jump_pieces.h"
#include "shell/waiting/minigame_player.h"

namespace mibbo {
class AudioSource;
class Button;
class Text;
}  // namespace mibbo

namespace mibbo::shell {

/// A tap anywhere makes Mibbo jump. Each flower that he clears scores; one that he touches stops the play
/// until the restart button is pressed. Positions are in the areas' units, from their centres.
class MinigameJump final : public WaitingGame {
public:
    static void Describe(Fields<MinigameJump>& fields);

private:
    Routine PrepareGame() override;
    Routine PlayGameCore() override;
    void OnLateUpdate() override;

    void PlayFrame(float seconds);
    void ResetRound();
    void OnRestart();
    void SetScore(int points);
    void ShowSprite(const Component& piece, const std::string& sprite) const;

    void BuildPlayer();
    Ref<MinigameJumpObstacle> CreateObstacle();
    void SpawnObstacle();
    void RetireOldestObstacle();
    void MoveObstacles(float seconds);
    bool HasCollided() const;

    void BuildClouds();
    void MoveClouds(float seconds);
    /// Looks for a place between `minX` and `maxX` that is clear of the other clouds.
    void LaunchCloud(MinigameJumpCloud& cloud, float minX, float maxX, int tries);

    Ref<UiRect> playArea;
    Ref<UiRect> cloudArea;
    /// Holds the UIScrollLoopers, which move only while the play does.
    Ref<SceneObject> scenery;
    Ref<Text> scoreText;
    Ref<Button> restartButton;
    std::map<std::string, Asset<Picture>> spriteAtlas;
    Ref<AudioSource> BGMAudioSource;
    Ref<AudioSource> SFXAudioSource;
    Asset<Sound> jumpSFXClip;
    Asset<Sound> btnSFXClip;
    Asset<Sound> gameOverSFXClip;
    /// A new round: from the start, or from the restart button.
    Event<> onRoundStarted;
    Event<> onJumped;
    Event<> onScored;
    /// The play has come to stand still: after a bump, where only the restart button answers, or when the
    /// game was stopped from outside, as at the end of the download, where nothing answers.
    Event<> onHalted;

    float gravity = -1600;
    float jumpVelocity = 1050;
    float groundY = -260;
    float flowerY = -340;
    float obstacleSpeed = 440;
    float obstacleSpawnIntervalMin = 1.2f;
    float obstacleSpawnIntervalMax = 2.1f;
    int initialObstaclePool = 8;
    float playerColliderScale = 0.7f;
    float obstacleColliderScale = 0.8f;
    int cloudCount = 5;
    float cloudSpeedMin = 50;
    float cloudSpeedMax = 120;
    float cloudMinY = 400;
    float cloudMaxY = 600;
    Vec2 cloudSize{262, 106};
    float cloudMinDistance = 300;

    Ref<MinigameJumpPlayer> player;
    std::deque<Ref<MinigameJumpObstacle>> obstaclePool;
    /// The oldest, and so the leftmost, first.
    std::deque<Ref<MinigameJumpObstacle>> activeObstacles;
    std::vector<Ref<MinigameJumpCloud>> activeClouds;
    float secondsToNextObstacle = 0;
    bool roundRestartRequested = false;
    bool isGameOver = false;
    bool playedThisFrame = false;
    bool playedLastFrame = false;
    int score = 0;
};

}  // namespace mibbo::shell
