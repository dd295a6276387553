#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "shell/collection/surprise_egg_data.h"

namespace mibbo {
class Animator;
class Button;
class Image;
class Template;
}  // namespace mibbo

namespace mibbo::rewards {

/// A place on the collection room's shelves: the toy itself, which stirs now and then, once it has been
/// collected, and its picture until then.
class GambleCollectionItem final : public Component {
public:
    static void Describe(Fields<GambleCollectionItem>& fields);

    void Set(std::optional<shell::CSVSurpriseEggData> prize);
    /// Plays the toy's animation once from its start, and freezes it again.
    Routine PlayOnce();

    Ref<Button> button() const { return m_button; }
    Ref<Image> icon() const { return m_iconImage; }
    const std::optional<shell::CSVSurpriseEggData>& csv() const { return m_csv; }
    bool collected() const { return m_collected; }
    Ref<Animator> animator() const { return m_animator; }

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine Idle();
    void Rewind() const;

    /// The toys, by prize id less one.
    std::vector<Asset<Template>> m_animators;
    Ref<SceneObject> m_group;
    Ref<Button> m_button;
    Ref<Image> m_iconImage;
    Ref<Image> m_shadowImage;

    std::optional<shell::CSVSurpriseEggData> m_csv;
    bool m_collected = false;
    Ref<Animator> m_animator;
    RoutineHandle m_coAni;
};

}  // namespace mibbo::rewards
