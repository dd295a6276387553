#pragma once

// What each room does as its scene starts. They die with their scene.

#include "engine/animation/animator.h"
#include "framework/sound/audio_source_container.h"
#include "framework/sound/sound_data.h"

namespace mibbo::rooms {

class CameraBoundaryFollow;

/// Base of the rooms that have a sound table.
class RoomWithSounds : public Component {
public:
    static void Describe(Fields<RoomWithSounds>& fields);

    /// Once, on a pooled source. A name that the table lacks is missing content.
    framework::PlayingSound PlaySound(std::string_view soundName);

    Asset<framework::SoundData> soundData;

protected:
    /// The table's first clip of the type BGM.
    void PlayRoomMusic() const;
    static void StopRoomMusic();
};

/// The living room's.
class MainSceneManager final : public Component {
public:
    static void Describe(Fields<MainSceneManager>& fields);
    static Ref<MainSceneManager> Instance();

    Ref<CameraBoundaryFollow> m_CameraBoundaryFollow;

private:
    void OnCreate() override;
    void OnStart() override;
};

class BabyRoomManager final : public RoomWithSounds {
public:
    static void Describe(Fields<BabyRoomManager>& fields);

    Ref<SceneObject> playerTrans;
    /// Where Mibbo stands to see the wardrobe take a costume that he has won.
    Ref<SceneObject> rewardSpawnTrans;
    Ref<Animator> m_ClosetAnim;

private:
    void OnStart() override;
    void OnDisable() override { StopRoomMusic(); }
    Routine PresentCostumePrize();
};

class BathroomSceneManager final : public RoomWithSounds {
public:
    static Ref<BathroomSceneManager> Instance();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { StopRoomMusic(); }
};

class KitchenSceneManager final : public RoomWithSounds {
public:
    static Ref<KitchenSceneManager> Instance();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { StopRoomMusic(); }
};

/// The hallway's visit is logged by its camera.
class HallwaySceneManager final : public RoomWithSounds {
public:
    static Ref<HallwaySceneManager> I();

private:
    void OnCreate() override;
    void OnStart() override;
};

class YardSceneManager final : public Component {
private:
    void OnStart() override;
};

}  // namespace mibbo::rooms
