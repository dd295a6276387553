#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "rewards/egg/egg_rumble.h"
#include "shell/collection/surprise_egg_data.h"

namespace mibbo {
class Animator;
class Button;
class ParticleSystem;
class Picture;
class Renderer;
}  // namespace mibbo

namespace mibbo::rewards {

/// The collection room's egg, in one of five looks. Ten taps break it, and then it is whole again: it draws
/// no prize by itself.
class SurpriseEggItem final : public Component {
public:
    static constexpr int kHitPoints = 10;
    static constexpr float EGG_OPEN_TOTAL_TIME_SEC = 2.48f;

    static void Describe(Fields<SurpriseEggItem>& fields);

    void Init();
    /// Whole, and in a look drawn at random.
    void SetEgg();
    void SetBG(Asset<Picture> texture) const;
    void SetTextures(std::vector<Asset<Picture>> colors, std::vector<Asset<Picture>> patterns);
    /// The egg or the toy.
    void SetActiveEggGroup(bool on) const;
    /// Both or neither.
    void SetActive3DGroup(bool on) const;
    void OnClick_Egg();
    void AnimationHit(int hitPoints) const;
    Routine AnimationRefill();
    /// For whoever draws a prize to start.
    static Routine OpeningVibration() { return EggRumble(EGG_OPEN_TOTAL_TIME_SEC); }

    /// For whoever draws a prize to raise.
    Signal<std::optional<shell::CSVSurpriseEggData>> callbackGenerateItem;
    /// Taps are ignored while it is set.
    bool isGenerate = false;

private:
    void OnCreate() override;
    void ApplyLook() const;

    Ref<Button> m_button;
    Ref<SceneObject> m_eggGroup;
    Ref<SceneObject> m_toyGroup;
    Ref<Animator> m_eggAnimator;
    Ref<ParticleSystem> m_eggCracks;
    Ref<Renderer> m_bgMaterial;
    Ref<Renderer> m_eggMaterial;
    /// A clear skin over the egg, which wears the pattern.
    Ref<Renderer> patternSkin;
    Ref<Renderer> m_eggRubblePieces;
    Ref<Renderer> m_eggLineGlow;
    std::vector<Asset<Picture>> m_eggTexturesColor;
    std::vector<Asset<Picture>> m_eggTexturesPattern;
    int m_eggHP = kHitPoints;
    int m_applyRandomIndex = 0;
};

}  // namespace mibbo::rewards
