/*
 * Runs the germs from spawning to death. The spawner places the opening ones, then a routine adds
 * one at a time while fewer than maxAlive live, until MaxNumberOfVirus have been placed. A germ
 * loses health at each trigger entry; at zero it reports its kill and starts a death routine that
 * takes it off the spawner's list and finally destroys it. Two counters link the halves: spawned
 * minus killed limits the spawning, and killed over the maximum fills the bar.
 */
#include "games/care/brushing/virus_spawn_manager.h"

#include "engine/core/random.h"
#include "games/care/brushing/brush_game_manager.h"
#include "games/care/brushing/ui_manager.h"
#include "platform/device/device.h"

namespace mibbo::games::brushing {

MIBBO_REGISTER(ToothVirusManager);
MIBBO_REGISTER(VirusSpawnManager);

void ToothVirusManager::Describe(Fields<ToothVirusManager>& fields) {
    fields("virusHealth", &ToothVirusManager::virusHealth);
    fields("collider", &ToothVirusManager::collider).Required();
    fields("animator", &ToothVirusManager::animator);
    fields("virusType", &ToothVirusManager::virusType);
    fields("foodVirusSR", &ToothVirusManager::foodVirusSR);
    fields("fadeDuration", &ToothVirusManager::fadeDuration);
    fields("deathAnimationTime", &ToothVirusManager::deathAnimationTime);
}

void ToothVirusManager::Check() const {
    // Death() uses foodVirusSR without a test, so food can't do without it. A germ's animator is
    // optional and is checked only when set.
    if (virusType == ToothVirusType::FOOD && !foodVirusSR)
        throw DataError("a food bit needs foodVirusSR to fade");
    if (virusType == ToothVirusType::VIRUS && animator && !animator->HasParameter(DeathAnimationKW))
        throw DataError("a germ's animator needs the trigger \"Death\"");
    if (virusHealth <= 0) throw DataError("virusHealth must be above 0");
}

void ToothVirusManager::OnCreate() {
    virusSprites = Object().GetAllInChildren<Renderer>(Inactive::Include);
}

// Only the renderers are switched; the collider and any running death routine carry on while the
// figure is hidden.
void ToothVirusManager::ShowFigure(bool shown) {
    for (const Ref<Renderer>& figure : virusSprites) {
        if (figure) figure->SetEnabled(shown);
    }
}

void ToothVirusManager::OnTriggerEnter(Collider& /*other*/) {
    if (!collider->IsEnabled()) return;
    // With a health of 10, nine touches return here and the tenth goes on to the death.
    if (--virusHealth > 0) return;
    // The collider goes off before the death plays, so touches during the fade or animation can't
    // count a second kill.
    collider->SetEnabled(false);
    // The kill counts at once, so Alive() drops while the body is still on show, and the spawner
    // can begin its wait for the next germ.
    if (spawnMgr) spawnMgr->CountKill();
    StartRoutine(Death());
}

Routine ToothVirusManager::Death() {
    platform::Device::Vibrate();
    const Ref<BrushGameManager> game = BrushGameManager::Instance();
    if (virusType == ToothVirusType::FOOD) {
        if (game) game->PlayFoodDeathSound();
        // The release comes before the fade, so Viruses() doesn't list a bit of food that is
        // already vanishing.
        if (spawnMgr) spawnMgr->ReleaseTheVirus(*this);
        // The fade starts from the alpha it has: from 1 over 2 s, it is 0.75 after half a second.
        const float from = foodVirusSR->material.alpha;
        for (float elapsed = 0; elapsed < fadeDuration; elapsed += Time::Delta()) {
            foodVirusSR->material.alpha =
                std::lerp(from, 0.0f, std::clamp(elapsed / fadeDuration, 0.0f, 1.0f));
            co_await NextFrame{};
        }
        foodVirusSR->material.alpha = 0;
    } else {
        if (game) game->PlayVirusDeathSound();
        if (animator) animator->SetTrigger(DeathAnimationKW);
        if (spawnMgr) spawnMgr->ReleaseTheVirus(*this);
        // The wait is a set time, not the clip's own length, so a longer death clip needs a longer
        // deathAnimationTime or it is cut off.
        co_await Seconds{deathAnimationTime};
    }
    Object().Destroy();
}

void VirusSpawnManager::Describe(Fields<VirusSpawnManager>& fields) {
    fields("spawnLocation", &VirusSpawnManager::spawnLocation);
    fields("virusTransform", &VirusSpawnManager::virusTransform);
    fields("spawnSeconds", &VirusSpawnManager::spawnSeconds);
    fields("firstTemplates", &VirusSpawnManager::firstTemplates);
    fields("maxAlive", &VirusSpawnManager::maxAlive);
    fields("MaxNumberOfVirus", &VirusSpawnManager::MaxNumberOfVirus);
}

void VirusSpawnManager::Check() const {
    if (virusTransform.size() < 3)
        throw DataError("virusTransform needs at least three germs and bits of food");
    for (const int index : firstTemplates) {
        if (index < 0 || index >= std::ssize(virusTransform))
            throw DataError("firstTemplates must name entries of virusTransform");
    }
    // The opening germs count towards the total, and StartSpawning places them without testing it,
    // so a longer list would overshoot the maximum.
    if (std::ssize(firstTemplates) > MaxNumberOfVirus)
        throw DataError("firstTemplates outnumber the game's germs");
}

void VirusSpawnManager::OnCreate() {
    isHide = false;
    NumberOfSpawnVirus = 0;
    NumberOfKillVirus = 0;
}

void VirusSpawnManager::Place(int templateIndex) {
    Random& random = Random::Game();
    const Vec3 at(random.Range(MIN_SPAWN_X, MAX_SPAWN_X), random.Range(MIN_SPAWN_Y, MAX_SPAWN_Y), 0);
    SceneObject& germ =
        virusTransform.at(templateIndex)->Instantiate(spawnLocation ? &*spawnLocation : nullptr);
    // The position is local to spawnLocation, so the spawn ranges move with that object.
    germ.SetLocalPosition(at);
    germ.SetLocalEuler(Vec3(0));
    if (const Ref<ToothVirusManager> virus = germ.Get<ToothVirusManager>()) {
        virus->AssignVirusSpawnManager(this);
        virusManagerList.push_back(virus);
    }
    ++NumberOfSpawnVirus;
}

void VirusSpawnManager::StartSpawning() {
    if (!spawnLocation) Log::Error("[VirusSpawnManager] SpawnLocation is null");
    for (const int index : firstTemplates) Place(index);
    StartRoutine(Spawn());
}

Routine VirusSpawnManager::Spawn() {
    while (NumberOfSpawnVirus < MaxNumberOfVirus) {
        while (Alive() >= maxAlive) co_await EndOfFrame{};
        if (isHide) co_await NextFrame{};
        // The delay starts once there is room, so a replacement comes no sooner than spawnSeconds
        // after the kill that made it. With the defaults two germs open the game, the third
        // follows after 3 s, and a fourth needs a kill first.
        co_await Seconds{spawnSeconds};
        if (isHide) co_await NextFrame{};
        Place(Random::Game().Range(0, static_cast<int>(virusTransform.size())));
    }
}

void VirusSpawnManager::CountKill() {
    ++NumberOfKillVirus;
    // The casts keep the share fractional: three kills of seven give about 0.43, where whole
    // numbers would give 0.
    if (const Ref<UIManager> bar = UIManager::Instance())
        bar->SetGameProgress(static_cast<float>(NumberOfKillVirus) / static_cast<float>(MaxNumberOfVirus));
}

void VirusSpawnManager::ReleaseTheVirus(ToothVirusManager& virus) {
    std::erase_if(virusManagerList, [&](const Ref<ToothVirusManager>& each) { return each.Get() == &virus; });
}

void VirusSpawnManager::HideTheViruses() {
    virusArray.clear();
    if (spawnLocation) {
        // Looks through the children rather than virusManagerList, because dying germs have left
        // that list but can still be seen.
        for (const Ref<ToothVirusManager>& virus : spawnLocation->GetAllInChildren<ToothVirusManager>()) {
            virus->DisableTheVirusFigure();
            virusArray.push_back(virus);
        }
    }
    isHide = true;
}

void VirusSpawnManager::ShowTheViruses() {
    for (const Ref<ToothVirusManager>& virus : virusArray) {
        // A germ may have finished dying and been destroyed since it was hidden, so each reference
        // is tested.
        if (virus) virus->EnableTheVirusFigure();
    }
    isHide = false;
}

}  // namespace mibbo::games::brushing
