#pragma once

// The germs and bits of food on Mibbo's teeth: seven a game, never more than three at once, each at a random
// place on the teeth. Each dies after so many touches of the brush, and the bar fills by one for each.

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"

namespace mibbo::games::brushing {

class VirusSpawnManager;

enum class ToothVirusType { VIRUS, FOOD };
MIBBO_ENUM(ToothVirusType, VIRUS, FOOD);

class ToothVirusManager final : public Component, public ITriggerListener {
public:
    static void Describe(Fields<ToothVirusManager>& fields);

    void OnTriggerEnter(Collider& other) override;
    void AssignVirusSpawnManager(Ref<VirusSpawnManager> spawner) { spawnMgr = spawner; }
    void DisableTheVirusFigure() { ShowFigure(false); }
    void EnableTheVirusFigure() { ShowFigure(true); }
    bool IsDying() const { return virusHealth <= 0; }

    void Check() const override;

    int virusHealth = 10;
    Ref<Collider> collider;
    Ref<Animator> animator;
    ToothVirusType virusType = ToothVirusType::VIRUS;
    /// The bit of food, which fades at its death.
    Ref<Renderer> foodVirusSR;
    float fadeDuration = 2;
    float deathAnimationTime = 0.5f;

    static constexpr char DeathAnimationKW[] = "Death";

private:
    void OnCreate() override;
    void ShowFigure(bool shown);
    Routine Death();

    Ref<VirusSpawnManager> spawnMgr;
    /// Everything of it that shows.
    std::vector<Ref<Renderer>> virusSprites;
};

class VirusSpawnManager final : public Component {
public:
    static void Describe(Fields<VirusSpawnManager>& fields);

    void StartSpawning();
    void HideTheViruses();
    void ShowTheViruses();
    void ReleaseTheVirus(ToothVirusManager& virus);
    /// A germ's death counts towards the end.
    void CountKill();
    int Alive() const { return NumberOfSpawnVirus - NumberOfKillVirus; }
    const std::vector<Ref<ToothVirusManager>>& Viruses() const { return virusManagerList; }

    void Check() const override;

    Ref<SceneObject> spawnLocation;
    std::vector<Asset<Template>> virusTransform;
    float spawnSeconds = 3;
    /// The first two germs are of these kinds.
    std::vector<int> firstTemplates{0, 2};
    int maxAlive = 3;

    static constexpr float MIN_SPAWN_X = -46;
    static constexpr float MAX_SPAWN_X = 98;
    static constexpr float MIN_SPAWN_Y = -36;
    static constexpr float MAX_SPAWN_Y = 0;

    int MaxNumberOfVirus = 7;
    int NumberOfKillVirus = 0;
    int NumberOfSpawnVirus = 0;

private:
    void OnCreate() override;
    void Place(int templateIndex);
    Routine Spawn();

    std::vector<Ref<ToothVirusManager>> virusManagerList;
    std::vector<Ref<ToothVirusManager>> virusArray;
    bool isHide = false;
};

}  // namespace mibbo::games::brushing
