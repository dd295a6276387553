/*
 * Runs a jumping game in which the player keeps his x while flowers and clouds drift left past
 * him. PrepareGame rebuilds the pieces, then PlayGameCore calls PlayFrame once per frame until a
 * collision sets isGameOver, after which it idles until OnRestart asks for a new round. Flowers
 * circulate between obstaclePool and activeObstacles; clouds are relaunched at the right instead.
 * OnLateUpdate watches from outside that routine whether a frame was played, and so drives the
 * scenery and onHalted.
 */
#include "shell/waiting/minigame_jump.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/waiting/ui_scroll_looper.h"

namespace mibbo::shell {
namespace {

constexpr Vec2 kPlayerSize{276, 286};
constexpr Vec2 kObstacleSize{134, 128};
constexpr int kFlowerKinds = 3;
// Shares of an area's width, from its centre.
constexpr float kPlayerX = -0.35f;
constexpr float kEntryX = 0.55f;
constexpr float kCloudSpreadX = 0.6f;
constexpr int kFirstCloudTries = 30;
constexpr int kReturningCloudTries = 10;

template <class Piece>
Piece& CreatePiece(std::string name, UiRect& area, Vec2 size) {
    SceneObject& object = SceneObject::Create(std::move(name), &area.Object());
    object.Add<Image>([](Image& image) { image.takesTouches = false, image.keepAspect = true; });
    Piece& piece = object.Add<Piece>();
    piece.GetRect().SetSize(size);
    return piece;
}

// Works from the rect's size and not from the object's scale, so the player's lean and stretch
// leave the box alone. At 0.7 the 276 x 286 player counts as about 193 x 200.
Rect BoxOf(UiRect& rect, float scale) {
    const Vec2 half = rect.Size() * scale / 2.f;
    return Rect::FromCorners(rect.AnchoredPosition() - half, rect.AnchoredPosition() + half);
}

}  // namespace

void MinigameJump::Describe(Fields<MinigameJump>& fields) {
    fields("playArea", &MinigameJump::playArea).Required();
    fields("cloudArea", &MinigameJump::cloudArea).Required();
    fields("scenery", &MinigameJump::scenery).Required();
    fields("scoreText", &MinigameJump::scoreText).Required();
    fields("restartButton", &MinigameJump::restartButton).Required();
    fields("spriteAtlas", &MinigameJump::spriteAtlas);
    fields("BGMAudioSource", &MinigameJump::BGMAudioSource).Required();
    fields("SFXAudioSource", &MinigameJump::SFXAudioSource).Required();
    fields("jumpSFXClip", &MinigameJump::jumpSFXClip);
    fields("btnSFXClip", &MinigameJump::btnSFXClip);
    fields("gameOverSFXClip", &MinigameJump::gameOverSFXClip);
    fields("onRoundStarted", &MinigameJump::onRoundStarted);
    fields("onJumped", &MinigameJump::onJumped);
    fields("onScored", &MinigameJump::onScored);
    fields("onHalted", &MinigameJump::onHalted);
    fields("gravity", &MinigameJump::gravity);
    fields("jumpVelocity", &MinigameJump::jumpVelocity);
    fields("groundY", &MinigameJump::groundY);
    fields("flowerY", &MinigameJump::flowerY);
    fields("obstacleSpeed", &MinigameJump::obstacleSpeed);
    fields("obstacleSpawnIntervalMin", &MinigameJump::obstacleSpawnIntervalMin);
    fields("obstacleSpawnIntervalMax", &MinigameJump::obstacleSpawnIntervalMax);
    fields("initialObstaclePool", &MinigameJump::initialObstaclePool);
    fields("playerColliderScale", &MinigameJump::playerColliderScale);
    fields("obstacleColliderScale", &MinigameJump::obstacleColliderScale);
    fields("cloudCount", &MinigameJump::cloudCount);
    fields("cloudSpeedMin", &MinigameJump::cloudSpeedMin);
    fields("cloudSpeedMax", &MinigameJump::cloudSpeedMax);
    fields("cloudMinY", &MinigameJump::cloudMinY);
    fields("cloudMaxY", &MinigameJump::cloudMaxY);
    fields("cloudSize", &MinigameJump::cloudSize);
    fields("cloudMinDistance", &MinigameJump::cloudMinDistance);
}
MIBBO_REGISTER(MinigameJump);

// Can run again on the same scene: old pieces are destroyed, and the lists that refer to them
// emptied, before new ones are built. The cloud list must be empty before BuildClouds, which
// measures new clouds against it, and the player must exist before ResetRound places him.
Routine MinigameJump::PrepareGame() {
    playArea->Object().DestroyChildren();
    cloudArea->Object().DestroyChildren();
    obstaclePool.clear();
    activeObstacles.clear();
    activeClouds.clear();

    scoreText->Object().Parent()->SetActive(true);
    BGMAudioSource->Object().SetActive(true);
    BuildClouds();
    BuildPlayer();
    for (int made = 0; made < initialObstaclePool; ++made) obstaclePool.push_back(CreateObstacle());
    restartButton->onClick.DisconnectAll();
    restartButton->onClick.Connect(this, &MinigameJump::OnRestart);
    ResetRound();
    co_await NextFrame{};
}

Routine MinigameJump::PlayGameCore() {
    while (true) {
        if (!isGameOver) PlayFrame(Time::Delta());
        // The reset waits for this point, so a click cannot take flowers away in the middle of
        // PlayFrame.
        if (roundRestartRequested) ResetRound();
        co_await NextFrame{};
    }
}

// A stop from outside ends the core step where it waits, so the play is seen to stand still only here,
// by the frame in which it did not move.
void MinigameJump::OnLateUpdate() {
    const bool moving = std::exchange(playedThisFrame, false);
    for (const auto& looper : scenery->GetAllInChildren<UIScrollLooper>()) looper->SetEnabled(moving);
    // The exchange stands first so that playedLastFrame is updated whether or not the play is
    // moving. The frame of a bump still counts as played, so onHalted fires in the next one, and
    // once per halt.
    if (std::exchange(playedLastFrame, moving) && !moving) onHalted.Emit();
}

// The tap is handled before the player's tick, so a jump starts in the same frame, and collisions
// are tested after player and flowers have both moved. A bump returns early, so no flower is
// spawned and the "ch-oops" picture is not overwritten.
void MinigameJump::PlayFrame(float seconds) {
    playedThisFrame = true;
    MoveClouds(seconds);
    if (Input::PointerPressed() && player->TryJump()) {
        SFXAudioSource->PlayOneShot(jumpSFXClip);
        onJumped.Emit();
    }
    player->Tick(seconds);
    MoveObstacles(seconds);

    if (HasCollided()) {
        isGameOver = true;
        ShowSprite(*player, "ch-oops");
        SFXAudioSource->PlayOneShot(gameOverSFXClip);
        restartButton->Object().SetActive(true);
        return;
    }
    ShowSprite(*player, player->IsInTheAir() ? "ch-jump" : "ch");
    secondsToNextObstacle -= seconds;
    if (secondsToNextObstacle <= 0) {
        // At the default 440 units per second, pauses of 1.2 to 2.1 s put flowers about 528 to 924
        // units apart.
        secondsToNextObstacle = Random::Game().Range(obstacleSpawnIntervalMin, obstacleSpawnIntervalMax);
        SpawnObstacle();
    }
}

// Flowers go back to the pool, while the clouds drift on from where they are. A whole new pause is
// drawn, so by default no flower appears in the first 1.2 s. The event comes last, when listeners
// find the new round set up.
void MinigameJump::ResetRound() {
    while (!activeObstacles.empty()) RetireOldestObstacle();
    player->StandAt(kPlayerX * playArea->Size().x);
    SetScore(0);
    restartButton->Object().SetActive(false);
    roundRestartRequested = false;
    isGameOver = false;
    secondsToNextObstacle = Random::Game().Range(obstacleSpawnIntervalMin, obstacleSpawnIntervalMax);
    onRoundStarted.Emit();
}

void MinigameJump::OnRestart() {
    SFXAudioSource->PlayOneShot(btnSFXClip);
    // A press during play makes its sound but sets nothing, as the request would otherwise wipe
    // the running round.
    if (isGameOver) roundRestartRequested = true;
}

void MinigameJump::SetScore(int points) {
    score = points;
    scoreText->text = fmt::format("{:02}", score);
}

// `at` throws for a missing name, so the atlas has to hold each sprite that the callers ask for.
void MinigameJump::ShowSprite(const Component& piece, const std::string& sprite) const {
    piece.Object().Get<Image>()->picture = spriteAtlas.at(sprite);
}

void MinigameJump::BuildPlayer() {
    player = &CreatePiece<MinigameJumpPlayer>("JumpPlayer", *playArea, kPlayerSize);
    player->gravity = gravity;
    player->jumpVelocity = jumpVelocity;
    player->groundY = groundY;
    ShowSprite(*player, "ch");
}

Ref<MinigameJumpObstacle> MinigameJump::CreateObstacle() {
    auto& obstacle = CreatePiece<MinigameJumpObstacle>("Obstacle", *playArea, kObstacleSize);
    ShowSprite(obstacle, fmt::format("img-flower-{}", Random::Game().Range(0, kFlowerKinds)));
    obstacle.Object().SetActive(false);
    return &obstacle;
}

void MinigameJump::SpawnObstacle() {
    if (obstaclePool.empty()) obstaclePool.push_back(CreateObstacle());
    MinigameJumpObstacle& obstacle = *activeObstacles.emplace_back(obstaclePool.front());
    obstaclePool.pop_front();
    // A reused flower still carries the mark from its last trip and would not score again.
    obstacle.scored = false;
    obstacle.Object().SetActive(true);
    obstacle.Launch({kEntryX * playArea->Size().x, flowerY}, obstacleSpeed);
}

void MinigameJump::RetireOldestObstacle() {
    obstaclePool.emplace_back(activeObstacles.front())->Object().SetActive(false);
    activeObstacles.pop_front();
}

// A flower scores once, when its centre passes left of the player's. Retiring waits until the loop
// is over, since removing from the deque inside it would break the iteration. Testing the front is
// enough: flowers share one speed, so the oldest is furthest left.
void MinigameJump::MoveObstacles(float seconds) {
    for (const Ref<MinigameJumpObstacle>& obstacle : activeObstacles) {
        obstacle->Tick(seconds);
        if (obstacle->scored || obstacle->Position().x >= player->GetRect().AnchoredPosition().x) continue;
        obstacle->scored = true;
        SetScore(score + 1);
        onScored.Emit();
    }
    while (!activeObstacles.empty() && activeObstacles.front()->HasLeft(*playArea)) RetireOldestObstacle();
}

bool MinigameJump::HasCollided() const {
    const Rect body = BoxOf(player->GetRect(), playerColliderScale);
    return std::ranges::any_of(activeObstacles, [&](const Ref<MinigameJumpObstacle>& obstacle) {
        return body.Overlaps(BoxOf(obstacle->GetRect(), obstacleColliderScale));
    });
}

void MinigameJump::BuildClouds() {
    const float spread = kCloudSpreadX * cloudArea->Size().x;
    for (int made = 0; made < cloudCount; ++made) {
        auto& cloud = CreatePiece<MinigameJumpCloud>("Cloud", *cloudArea, cloudSize);
        LaunchCloud(cloud, -spread, spread, kFirstCloudTries);
        activeClouds.emplace_back(&cloud);
    }
}

void MinigameJump::MoveClouds(float seconds) {
    // On a narrow screen the usual entry would show a cloud's edge at once.
    const float width = cloudArea->Size().x;
    // The second value puts the cloud's left edge on the area's right edge. With the default
    // cloud, 262 wide, a width of 1000 gives max(550, 631) = 631, and 3000 gives max(1650, 1631) =
    // 1650.
    const float entry = std::max(kEntryX * width, (width + cloudSize.x) / 2);
    for (const Ref<MinigameJumpCloud>& cloud : activeClouds) {
        cloud->Tick(seconds);
        if (cloud->HasLeft(*cloudArea)) LaunchCloud(*cloud, entry, entry, kReturningCloudTries);
    }
}

// The tries are bounded: the last place drawn is taken even if it is crowded, so a full sky cannot
// hang the frame. The cloud skips itself in the test, because a returning one is still in
// activeClouds with its old position.
void MinigameJump::LaunchCloud(MinigameJumpCloud& cloud, float minX, float maxX, int tries) {
    Random& random = Random::Cosmetic();
    Vec2 place{0};
    const auto crowds = [&](const Ref<MinigameJumpCloud>& other) {
        return &*other != &cloud && glm::distance(other->Position(), place) < cloudMinDistance;
    };
    do {
        place = {random.Range(minX, maxX), random.Range(cloudMinY, cloudMaxY)};
    } while (--tries > 0 && std::ranges::any_of(activeClouds, crowds));
    cloud.Launch(place, random.Range(cloudSpeedMin, cloudSpeedMax));
    ShowSprite(cloud, random.Chance(0.5f) ? "bg-cloud-0" : "bg-cloud-1");
}

}  // namespace mibbo::shell
