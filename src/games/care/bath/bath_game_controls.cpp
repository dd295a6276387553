/*
 * Answers the bath's buttons and runs its colour, cleaning and foam effects. waterTemperature,
 * from -2 to 2 with 0 before the first tap, picks the voices, the animation and the face, and
 * decides whether cleaning blends the face too. Slow changes run as routines that blend from the
 * values they find at their start, a little more in each frame.
 */
#include "games/care/bath/bath_game_manager.h"
#include "games/care/bath/bath_game_names.h"
#include "shell/games/tools/restart_effect.h"

namespace mibbo::games::bath {

using namespace BathGameNames;

namespace {

constexpr int kHottest = 2;

/// By temperature, from the coldest.
constexpr std::string_view kTemperatureVoices[] = {BRUSH_OH2, BATH_COLD, "", BATH_UMM1, BATH_UMM2};

/// One tap goes to and fro between its two strengths; the other starts again at its first.
int NextTemperature(int temperature, bool hotWater) {
    const int step = hotWater ? 1 : -1;
    // Hot water goes from 0 to 1, then 2, then 1 again; from -2 it starts at 1. Cold water does
    // the same below 0.
    return temperature == step ? kHottest * step : step;
}

}  // namespace

void BathGameManager::FaucetButton(bool hotWater) {
    StartBathing();
    // The old sounds must stop before the temperature changes, because FaucetButtonSound picks
    // them by it.
    FaucetButtonSound(true);
    faucetAnim->PlayFromStart(hotWater ? TAP_HOT : TAP_COLD);
    waterTemperature = NextTemperature(waterTemperature, hotWater);
    FaucetButtonSound(false);
    MibboAnimPlay(fmt::format("ch_baby_{0}{1}", hotWater ? "hot" : "cold", std::abs(waterTemperature)));
    // Both cold strengths give entry 0, the neutral face; 1 and 2 give the warm and the hot one.
    mibboFaceSMR->material = mibboFaceMaterials.at(std::max(waterTemperature, 0));
}

void BathGameManager::FaucetButtonSound(bool isStop) {
    PlaySound(WASHBASIN, 0, false, isStop);
    if (waterTemperature == 0) return;

    // Adding 2 turns -2 to 2 into indices 0 to 4. The empty middle entry is not reached, since 0
    // has returned above.
    const float voiceSeconds = PlaySound(kTemperatureVoices[waterTemperature + kHottest], 0, true, isStop);
    if (waterTemperature < 0) {
        PlaySound(waterTemperature == -1 ? FREEZING : COLD_FREEZING, 0, false, isStop);
    } else if (waterTemperature == kHottest) {
        PlaySound(HOT, voiceSeconds, false, isStop);
    }
}

void BathGameManager::BathMibboButton() {
    if (!Mibbof_Bath_Anim || gameStep != BathStep::Waiting) return;
    const std::string state = MIBBO_TOUCH + SeletedMibboObjName;
    // A second tap does not restart the clip while it plays.
    if (Mibbof_Bath_Anim->CurrentState().IsName(state)) return;

    // Its clip plays the toy's sounds.
    MibboAnimPlay(state);
}

void BathGameManager::ChangeColorButton() {
    // Two blends would write the same tints. The new one starts from the tints that the old one
    // has reached, so nothing jumps.
    changeColorCor.Stop();
    sounds.Play(COLOR_CHANGE);
    sounds.Play(BUBBLE_START);
    changeColorCor = StartRoutine(ChangeColorCor());
}

Routine BathGameManager::ChangeColorCor() {
    shell::RestartEffect(fxParent->Child(bubbleColorIndex));
    const Color foamTarget = bubbleColors.at(bubbleColorIndex);
    bubbleColorIndex = (bubbleColorIndex + 1) % static_cast<int>(bubbleColors.size());
    // After the last colour the index is back at 0: with three colours, the third press gives the
    // foam the third colour and the water its own again.
    const Color waterTarget = bubbleColorIndex == 0 ? waterColor : foamTarget;

    const Color waterStart = waterSurface->material.tint;
    std::vector<Color> foamStarts;
    for (const Ref<MeshRenderer>& foam : bubbleList) foamStarts.push_back(foam->material.tint);

    for (float elapsed = 0; elapsed < dyeSeconds;) {
        // Time is added before blending, so the last pass reaches a progress of 1 or slightly
        // more.
        elapsed += Time::Delta();
        const float progress = elapsed / dyeSeconds;
        for (std::size_t i = 0; i < foamStarts.size(); ++i) {
            bubbleList[i]->material.tint = Lerp(foamStarts[i], foamTarget, progress);
        }
        waterSurface->material.tint = Lerp(waterStart, waterTarget, progress);
        for (const Ref<ParticleSystem>& effect : waterFxList) effect->tint = waterSurface->material.tint;
        co_await NextFrame{};
    }
}

void BathGameManager::DuckButton() {
    if (dryDuckAnim) dryDuckAnim->PlayFromStart(DUCK_ANIM);
    sounds.Play(DUCK);
}

void BathGameManager::ChangeMaterialToClean() {
    // The skin is cleaned once; later rinses end here.
    if (std::exchange(changeMaterial, true)) return;

    const auto crossfade = [this](Ref<Renderer> skin, const Material& target) {
        StartRoutine(CrossfadeMaterialToCleanCor(skin, target, cleanSeconds));
    };
    crossfade(mibboBodySMR, cleanMaterial);
    // A glowing face keeps its glow until the next cold tap.
    if (waterTemperature <= 0) crossfade(mibboFaceSMR, cleanMaterial);
    // Later cold taps put entry 0 on the face, so it has to be clean as well, or the dirt would
    // come back.
    mibboFaceMaterials.at(0) = cleanMaterial;

    Material washedAway;
    washedAway.alpha = 0;
    for (const Ref<Renderer>& mud : mudList) crossfade(mud, washedAway);
}

Routine BathGameManager::CrossfadeMaterialToCleanCor(Ref<Renderer> targetSmr, Material targetCleanMat,
                                                     float duration) {
    // A copy, because the loop overwrites the material that it blends from.
    const Material old = targetSmr->material;
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        const float progress = elapsed / duration;
        targetSmr->material.color = Lerp(old.color, targetCleanMat.color, progress);
        targetSmr->material.alpha = Lerp(old.alpha, targetCleanMat.alpha, progress);
        targetSmr->material.gloss = Lerp(old.gloss, targetCleanMat.gloss, progress);
        co_await NextFrame{};
    }
    // The loop stops short of the end and blends only colour, alpha and gloss. This sets the exact
    // target with everything else it holds.
    targetSmr->material = targetCleanMat;
}

Routine BathGameManager::BubbleWashAnimCor() {
    BubbleWash_Obj->SetActive(true);
    co_await BubbleWash_Obj->Get<Animator>()->PlayToEnd(kRinseState);
    BubbleWash_Obj->SetActive(false);
}

void BathGameManager::BubbleParticle() {
    // With foamsPerBurst at 3, the third call bursts and the count starts again.
    if (++bubbleParticleCnt < foamsPerBurst) return;
    bubbleParticleCnt = 0;
    shell::RestartEffect(*bubbleParticle_Obj);
    sounds.Play(BUBBLE_DONE);
}

}  // namespace mibbo::games::bath
