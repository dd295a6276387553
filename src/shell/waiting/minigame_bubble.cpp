/*
 * Keeps a stream of bubbles going from a pool, so that they are reused rather than destroyed.
 * PlayGameCore spawns one after a random pause; the bubble then moves and fades itself in
 * OnUpdate, and goes back through its onReturned callback when it is pressed or has left at the
 * top. currentBubbleCount rises in SpawnBubble and falls in that callback, so it holds the number
 * in the air. A press also runs onPopped, which counts it, plays a sound and shows a burst.
 */
#include "shell/waiting/minigame_bubble.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/orv_sound_manager.h"

namespace mibbo::shell {
namespace {

constexpr float kOpacity = 0.7f;
constexpr float kBurstSeconds = 1;
constexpr float kWobble = 0.04f;
constexpr float kWobbleLength = 30;

}  // namespace

// Has to run before Activate, because SetAlive needs the image cached here. The bubble starts idle
// and hidden.
void MinigameBubbleItem::Initialize(Ref<UiRect> playArea, std::function<void()> popped,
                                    std::function<void()> returned) {
    area = playArea;
    image = Object().Get<Image>();
    onPopped = std::move(popped);
    onReturned = std::move(returned);
    SetAlive(false);
}

void MinigameBubbleItem::Activate(float unitsPerSecond, float side, Vec2 position) {
    speed = unitsPerSecond;
    GetRect().SetSize(Vec2{side});
    GetRect().SetAnchoredPosition(position);
    ShowRisen();
    SetAlive(true);
}

void MinigameBubbleItem::ShowRisen() {
    // The area's mask would cut a bubble flat as it comes in at the lower edge, a hard line above the
    // progress bar; so it fades in instead, and is whole by the time it has risen clear of the edge. Easing
    // in keeps it faint while the cut across it is still wide.
    const float side = GetRect().Size().y;
    // Positions count from the area's centre. In an area 1000 high, a bubble of side 100 starts at
    // y = -550, where its top is 0 above the edge and it is invisible; at -500 half of it has
    // risen and the opacity is 0.7 * 0.25 = 0.175; from -450 on it is 0.7. The side must not be
    // zero.
    const float aboveEdge = GetRect().AnchoredPosition().y + side / 2 + area->Size().y / 2;
    const float cleared = std::clamp(aboveEdge / side, 0.0f, 1.0f);
    image->color = kWhite.WithAlpha(kOpacity * cleared * cleared);
}

void MinigameBubbleItem::OnUpdate() {
    if (!isAlive) return;
    const Vec2 position = GetRect().AnchoredPosition() + Vec2{0, speed * Time::Delta()};
    GetRect().SetAnchoredPosition(position);
    ShowRisen();
    // x is part of the phase too, so bubbles at the same height do not all wobble in step.
    const float wobble = kWobble * std::sin((position.x + position.y) / kWobbleLength);
    Object().SetLocalScale({1 + wobble, 1 - wobble, 1});
    // A bubble that drifts out at the top goes back without onPopped, so it is not counted.
    if (position.y - GetRect().Size().y / 2 > area->Size().y / 2) ReturnToPool();
}

void MinigameBubbleItem::OnPointerDown(const PointerEvent&) {
    if (!isAlive) return;
    onPopped();
    ReturnToPool();
}

void MinigameBubbleItem::SetAlive(bool alive) {
    isAlive = alive;
    image->SetEnabled(alive);
}

// Must run once per activation, or currentBubbleCount and the pool drift apart; the isAlive tests
// in both callers see to that.
void MinigameBubbleItem::ReturnToPool() {
    SetAlive(false);
    onReturned();
}

void MinigameBubble::Describe(Fields<MinigameBubble>& fields) {
    fields("spawnArea", &MinigameBubble::spawnArea).Required();
    fields("counterText", &MinigameBubble::counterText).Required();
    fields("spawnIntervalMin", &MinigameBubble::spawnIntervalMin);
    fields("spawnIntervalMax", &MinigameBubble::spawnIntervalMax);
    fields("speedMin", &MinigameBubble::speedMin);
    fields("speedMax", &MinigameBubble::speedMax);
    fields("sizeMin", &MinigameBubble::sizeMin);
    fields("sizeMax", &MinigameBubble::sizeMax);
    fields("spawnXRangeFactor", &MinigameBubble::spawnXRangeFactor);
    fields("maxConcurrentBubbles", &MinigameBubble::maxConcurrentBubbles);
    fields("initialPoolSize", &MinigameBubble::initialPoolSize);
    fields("bubbleSprite", &MinigameBubble::bubbleSprite).Required();
    fields("burst", &MinigameBubble::burst).Required();
    fields("popSounds", &MinigameBubble::popSounds);
    fields("onCounted", &MinigameBubble::onCounted);
}
MIBBO_REGISTER(MinigameBubble);

Routine MinigameBubble::PrepareGame() {
    SetPoppedCount(0);
    for (int made = 0; made < initialPoolSize; ++made) pool.push_back(CreateBubble());
    co_await NextFrame{};
}

Routine MinigameBubble::PlayGameCore() {
    while (true) {
        co_await Seconds{Random::Game().Range(spawnIntervalMin, spawnIntervalMax)};
        co_await Until{[this] { return currentBubbleCount < maxConcurrentBubbles; }};
        SpawnBubble();
    }
}

Ref<MinigameBubbleItem> MinigameBubble::CreateBubble() {
    SceneObject& object = SceneObject::Create("Bubble", &spawnArea->Object());
    object.Add<Image>().picture = bubbleSprite;
    auto& bubble = object.Add<MinigameBubbleItem>();
    bubble.Initialize(
        spawnArea, [this, &bubble] { OnPopped(bubble); },
        [this, &bubble] {
            --currentBubbleCount;
            // Returned bubbles join at the back while SpawnBubble takes from the front, so the one
            // that has rested longest goes next.
            pool.emplace_back(&bubble);
        });
    return &bubble;
}

void MinigameBubble::SpawnBubble() {
    Random& random = Random::Game();
    const Vec2 area = spawnArea->Size();
    const float side = random.Range(sizeMin, sizeMax);
    // A factor of 0.3 in an area 1000 wide gives -300 to 300, the middle 60%.
    const float x = random.Range(-area.x * spawnXRangeFactor, area.x * spawnXRangeFactor);
    if (pool.empty()) pool.push_back(CreateBubble());
    pool.front()->Activate(random.Range(speedMin, speedMax), side, {x, -area.y / 2 - side / 2});
    pool.pop_front();
    ++currentBubbleCount;
}

void MinigameBubble::OnPopped(MinigameBubbleItem& bubble) {
    if (!popSounds.empty()) {
        // The count before this pop picks the sound: with five sounds, pops 1 and 6 both play the
        // first. The counter therefore goes up afterwards.
        framework::OrvSoundManager::Instance()->PlaySound(popSounds[poppedCount % popSounds.size()]);
    }
    SceneObject& copy = burst->Clone(bubble.Object().Position(), kNoRotation, burst->Parent());
    copy.SetActive(true);
    copy.Destroy(kBurstSeconds);
    SetPoppedCount(poppedCount + 1);
    onCounted.Emit();
}

void MinigameBubble::SetPoppedCount(int count) {
    poppedCount = count;
    counterText->text = std::to_string(count);
}

}  // namespace mibbo::shell
