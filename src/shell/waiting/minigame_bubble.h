#pragma once

#include <deque>

#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_rect.h"
#include "shell/waiting/minigame_player.h"

namespace mibbo {
class Image;
class Text;
}  // namespace mibbo

namespace mibbo::shell {

/// One bubble. It rises by itself, so those in the air drift away after the game has been stopped.
class MinigameBubbleItem final : public UiComponent, public IPointerDown {
public:
    void Initialize(Ref<UiRect> playArea, std::function<void()> popped, std::function<void()> returned);
    void Activate(float unitsPerSecond, float side, Vec2 position);

    /// On the press: a small finger slides off a moving bubble before it lets go.
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnUpdate() override;
    void SetAlive(bool alive);
    void ReturnToPool();
    /// Its opacity, by how far its top has risen above the area's lower edge, where it starts.
    void ShowRisen();

    Ref<UiRect> area;
    Ref<Image> image;
    std::function<void()> onPopped;
    std::function<void()> onReturned;
    float speed = 0;
    bool isAlive = false;
};

/// Soap bubbles rise through the play area, and are counted as they are popped.
class MinigameBubble final : public WaitingGame {
public:
    static void Describe(Fields<MinigameBubble>& fields);

private:
    Routine PrepareGame() override;
    Routine PlayGameCore() override;

    Ref<MinigameBubbleItem> CreateBubble();
    void SpawnBubble();
    void OnPopped(MinigameBubbleItem& bubble);
    void SetPoppedCount(int count);

    Ref<UiRect> spawnArea;
    Ref<Text> counterText;
    float spawnIntervalMin = 0.25f;
    float spawnIntervalMax = 0.7f;
    float speedMin = 60;
    float speedMax = 160;
    float sizeMin = 60;
    float sizeMax = 140;
    float spawnXRangeFactor = 0.3f;
    int maxConcurrentBubbles = 12;
    int initialPoolSize = 16;
    Asset<Picture> bubbleSprite;
    /// An inactive object, of which a copy shows for a moment where a bubble has popped.
    Ref<SceneObject> burst;
    /// Taken in turn, so that popping plays a tune.
    std::vector<Asset<Sound>> popSounds;
    Event<> onCounted;

    int poppedCount = 0;
    int currentBubbleCount = 0;
    std::deque<Ref<MinigameBubbleItem>> pool;
};

}  // namespace mibbo::shell
