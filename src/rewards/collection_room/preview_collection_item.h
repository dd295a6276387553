#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "shell/collection/surprise_egg_data.h"

namespace mibbo {
class Animator;
class Template;
}  // namespace mibbo

namespace mibbo::rewards {

/// One toy of the collection room, large: fresh from the egg ("gamble" mode), or taken from its shelf to be
/// turned round by a finger.
class PreviewCollectionItem final : public Component, public IDrag {
public:
    using Prize = std::optional<shell::CSVSurpriseEggData>;

    /// Degrees for each pixel.
    static constexpr float TOY_DRAG_ROTATE_WEIGHT = 0.2f;

    static void Describe(Fields<PreviewCollectionItem>& fields);
    /// Of the spoken line, without its language.
    static std::string GetToyAudioPath(const shell::CSVSurpriseEggData& prize);

    void Set(Prize prize, bool isGamble);
    void SetActive(bool on) { Object().SetActive(on); }
    void SetMode(bool isGamble) const;
    void SetGambleMode() const { SetMode(true); }
    void SetCollectionMode() const { SetMode(false); }
    Routine AnimationGetItem(Prize prize);
    Routine GoToEgg();
    void OnClick_GoToCollection();
    void AnimationHintActive(bool on);
    void AttachModel(const Prize& prize);
    void DestroyToyModel() const { m_parentModel->DestroyChildren(); }

    void OnDrag(const PointerEvent& event) override;
    /// Carries the whole preview along with the finger.
    void OnDragDelegate(const PointerEvent& event);
    void OnDragToyImage() const { Log::Info("OnDragToyImage"); }

    Signal<> callbackGoToEgg;
    Signal<> callbackGoToCollection;

private:
    void OnUpdate() override;
    Asset<Template> GetToyModel(const shell::CSVSurpriseEggData& prize) const;
    void Close();

    /// By prize id less one. The first stands in for any that is missing.
    std::vector<Asset<Template>> m_toyModelObjects;
    Ref<SceneObject> m_toyGroup;
    Ref<Animator> m_toyAnimator;
    Ref<SceneObject> m_parentModel;
    Ref<SceneObject> m_bgImage;
    Ref<SceneObject> m_gambleGroup;
    Ref<SceneObject> m_collectionGroup;
    Ref<SceneObject> m_collectionBackButton;
    Ref<SceneObject> m_hint;

    Prize m_csv;
    Ref<SceneObject> m_toyModel;
    double m_hitTime = 0;
};

}  // namespace mibbo::rewards
