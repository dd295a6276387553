#pragma once

#include "games/care/bath/tools/bath_tool.h"

namespace mibbo::games::bath {

/// The lotion bottle. Held against Mibbo it lays on three blobs and then two more; after that the child rubs
/// them in with a finger.
class BathGameLotion final : public BathTool {
public:
    static void Describe(Fields<BathGameLotion>& fields);

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void ResetPos() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Bound to touches on Mibbo. They do nothing until all the lotion is on, or after it is rubbed in.
    void TouchBeginMibboLotion();
    void DragMibboLotion();
    void TouchEndMibboLotion();

private:
    void OnEnable() override;
    void AddBlobs();
    void GrowBlobs();
    void FinishLayingOn();
    int ShownBlobCount() const;
    int FullBlobCount() const;

    Ref<Animator> mibboAnim;
    Ref<SceneObject> lotionModel;
    /// Of the model, in degrees: while it is held, and while it is on Mibbo.
    Vec3 grapRotation{0};
    Vec3 lotionRotation{0};
    /// Its children are the blobs, hidden, each with a blend shape that swells it.
    Ref<SceneObject> lotionBubble;
    /// Takes the blobs' place. Only rubbing moves its clip on.
    Ref<Animator> removeLotionAnim;
    /// Held against him, it lays on this many blobs first, and then the rest.
    int firstBlobCount = 3;
    float secondsToFill = 3;
    /// Added to the bottle's scale while it squeezes.
    float squeezeGrowth = 0.7f;
    /// Shares of the rub-in clip for each second of rubbing.
    float rubbedPerSecond = 0.35f;

    Quat ReturnBackRotate = kNoRotation;
    Vec3 RetrunBackScale{1};
    std::vector<Ref<SkinnedMeshRenderer>> lotionBubbleList;
    bool lotionDone = false;
};

}  // namespace mibbo::games::bath
