#pragma once

#include "characters/costume/costume_part.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace mibbo::characters {

/// One place in the wardrobe. Its first child is the button. For a prize, its name is the prize's key.
class CostumeButton final : public Component {
public:
    static void Describe(Fields<CostumeButton>& fields);

    void OnClick();
    void UpdateVisualState();
    void PlayHangerOn();
    bool IsReward() const { return m_CostumeSO->reward; }
    const CostumePart& GetCostumeSO() const { return m_CostumeSO; }
    void SetCostumeSO(CostumePart piece) { m_CostumeSO = std::move(piece); }
    void SetCostumeImage(Ref<Image> image);
    /// As the wardrobe shows the piece.
    Asset<Picture> PieceImage() const { return m_CostumeImage ? m_CostumeImage->picture : Asset<Picture>{}; }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine RefreshWhenScreenIsReady();
    bool IsLocked() const;
    std::string RewardIconName() const;

    CostumePart m_CostumeSO;
    Ref<Image> m_CostumeImage;
    Color m_NormalColor{1, 1, 1, 1};
    /// What is left in its place while the piece is worn.
    Ref<Animator> m_HangerAnimator;
    std::string m_HangerOnAnim = "UI_Costume_hanger_on";
    bool m_IsReady = false;
};

}  // namespace mibbo::characters
