/*
 * Runs the egg's life: it is dressed at random, cracked tap by tap and made whole again. One
 * index, drawn in SetEgg, picks the colour picture, the pattern and the row of glow colours, and
 * ApplyLook writes them to the materials together. Taps count down m_eggHP, whose value also names
 * the clip to play. While isGenerate is set taps do nothing; Init clears it at once and
 * AnimationRefill after its wait.
 */
#include "rewards/collection_room/surprise_egg_item.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "framework/resources/resources_manager.h"
#include "platform/device/device.h"

namespace mibbo::rewards {
namespace {

constexpr int kTapVibrationMs = 30;

// Takes channels from 0 to 255, so Bytes(0, 90, 205) becomes about (0, 0.35, 0.80).
constexpr Color Bytes(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255};
}

/// All opaque, since a material's alpha would fade the egg.
struct EggLook {
    Color tint;
    Color rubbleGlow;
    Color chips;
    Color lineGlow;
};

// The row number is also the index into the egg's picture lists, so the rows must keep the order
// of those pictures.
constexpr EggLook kLooks[] = {
    {kWhite, Bytes(55, 0, 0), Bytes(255, 15, 0), {2.9960785f, 0.5647059f, 0.8784314f}},
    {kWhite, Bytes(0, 15, 65), Bytes(0, 90, 205), {0.7529412f, 1.082353f, 2.9960785f}},
    {{1, 1, 0.8627451f}, Bytes(60, 20, 0), Bytes(205, 135, 0), {2.9960785f, 2.0235295f, 0.29803923f}},
    {{1.3904021f, 1.1708649f, 0.29271623f},
     Bytes(40, 2, 0),
     Bytes(155, 45, 5),
     {2.9960785f, 0.6431373f, 0.32941177f}},
    {kWhite, Bytes(20, 0, 45), Bytes(135, 0, 205), {2.1333334f, 0.53333336f, 2.9960785f}},
};
constexpr EggLook kOtherLook{kWhite, kWhite, kWhite, {4, 4, 4}};

}  // namespace

void SurpriseEggItem::Describe(Fields<SurpriseEggItem>& fields) {
    using Self = SurpriseEggItem;
    fields("m_button", &Self::m_button).Required();
    fields("m_eggGroup", &Self::m_eggGroup).Required();
    fields("m_toyGroup", &Self::m_toyGroup).Required();
    fields("m_eggAnimator", &Self::m_eggAnimator).Required();
    fields("m_eggCracks", &Self::m_eggCracks).Required();
    fields("m_bgMaterial", &Self::m_bgMaterial).Required();
    fields("m_eggMaterial", &Self::m_eggMaterial).Required();
    fields("patternSkin", &Self::patternSkin).Required();
    fields("m_eggRubblePieces", &Self::m_eggRubblePieces).Required();
    fields("m_eggLineGlow", &Self::m_eggLineGlow).Required();
    fields("m_eggTexturesColor", &Self::m_eggTexturesColor).Required();
    fields("m_eggTexturesPattern", &Self::m_eggTexturesPattern).Required();
}
MIBBO_REGISTER(SurpriseEggItem);

void SurpriseEggItem::OnCreate() {
    m_button->onClick.Connect(this, &SurpriseEggItem::OnClick_Egg);
}

void SurpriseEggItem::Init() {
    SetEgg();
    m_eggAnimator->Play("SurpriseEgg");
    isGenerate = false;
}

void SurpriseEggItem::SetEgg() {
    m_eggHP = kHitPoints;
    SetActiveEggGroup(true);
    // The number of colour pictures bounds the draw, and ApplyLook reads both lists with at(), so
    // a pattern is needed for each colour or it throws.
    m_applyRandomIndex = Random::Game().Range(0, static_cast<int>(m_eggTexturesColor.size()));
    ApplyLook();
}

void SurpriseEggItem::ApplyLook() const {
    // With seven pictures, indices 0 to 4 use the table, and 5 and 6 take kOtherLook.
    const EggLook& look = m_applyRandomIndex < std::ssize(kLooks) ? kLooks[m_applyRandomIndex] : kOtherLook;
    m_eggMaterial->material.picture = m_eggTexturesColor.at(m_applyRandomIndex);
    patternSkin->material.picture = m_eggTexturesPattern.at(m_applyRandomIndex);
    m_eggMaterial->material.tint = look.tint;
    m_eggRubblePieces->material.emission = look.rubbleGlow;
    m_eggCracks->startColor = look.chips;
    m_eggLineGlow->material.color = look.lineGlow;
}

void SurpriseEggItem::SetBG(Asset<Picture> texture) const {
    m_bgMaterial->material.picture = std::move(texture);
}

void SurpriseEggItem::SetTextures(std::vector<Asset<Picture>> colors, std::vector<Asset<Picture>> patterns) {
    m_eggTexturesColor = std::move(colors);
    m_eggTexturesPattern = std::move(patterns);
    // The index is kept, so the new lists must be long enough to hold it; the egg changes its
    // pictures at once, without a new draw.
    ApplyLook();
}

void SurpriseEggItem::SetActiveEggGroup(bool on) const {
    m_eggGroup->SetActive(on);
    m_toyGroup->SetActive(!on);
}

void SurpriseEggItem::SetActive3DGroup(bool on) const {
    m_eggGroup->SetActive(on);
    m_toyGroup->SetActive(on);
}

void SurpriseEggItem::OnClick_Egg() {
    if (isGenerate) return;
    // The clip is chosen by the points before this tap is taken off: ten taps play Hit10 down to
    // Hit01_End, and the last one brings the count from 0 back to 10.
    AnimationHit(m_eggHP);
    if (--m_eggHP == 0) m_eggHP = kHitPoints;
}

void SurpriseEggItem::AnimationHit(int hitPoints) const {
    m_eggAnimator->Play(fmt::format("SurpriseEgg_Hit{:02}{}", hitPoints, hitPoints == 1 ? "_End" : ""));
    framework::ResourcesManager::I()->PlayAudio(framework::AudioType::EggTouch);
    framework::ResourcesManager::I()->PlayAudio(framework::AudioType::EggCrack);
    platform::Device::Vibrate(kTapVibrationMs);
}

Routine SurpriseEggItem::AnimationRefill() {
    SetEgg();
    m_eggAnimator->Play("SurpriseEgg_Refill");
    // If isGenerate was set before the refill, taps stay locked for this half second and cannot
    // cut into the start of the clip.
    co_await Seconds(0.5);
    isGenerate = false;
}

}  // namespace mibbo::rewards
