/*
 * At the start, pairs each entry of `toyTemplate` with the list of places at the same index and
 * puts the toy at one of them, drawn at random. The chosen pose also becomes the toy's start
 * transform, and a place on the carpet passes its offset on to CarpetCtrl. The pairing rests on
 * order alone, so `toyTemplate` and the array in OnStart must agree.
 */
#include <array>
#include <vector>

#include "engine/core/random.h"
#include "games/tracing/tidyup/toy/carpet_ctrl.h"

namespace mibbo::games::tidyup {

/// One place where a toy may lie: its pose, whether it is on a half of the carpet, and how deep it sinks.
struct ToyPosData {
    static void Describe(Fields<ToyPosData>& fields) {
        // PlaceRandom reads the node's pose without a null test, so the field has to be given.
        fields("posNode", &ToyPosData::posNode).Required();
        fields("isOnCarpetLeft", &ToyPosData::isOnCarpetLeft);
        fields("isOnCarpetRight", &ToyPosData::isOnCarpetRight);
        fields("blendOffset", &ToyPosData::blendOffset);
    }

    Ref<SceneObject> posNode;
    bool isOnCarpetLeft = false;
    bool isOnCarpetRight = false;
    float blendOffset = 0;
};

/// Strews the nine toys about the room: each at one of its own places, by chance, and tells the carpet which
/// lie on it.
class RandomToyPos final : public Component {
public:
    static void Describe(Fields<RandomToyPos>& fields) {
        fields("parent", &RandomToyPos::parent).Required();
        fields("toyTemplate", &RandomToyPos::toyTemplate);
        fields("carpetCtrl", &RandomToyPos::carpetCtrl).Required();
        fields("pr_busnryellow_low_Pos", &RandomToyPos::pr_busnryellow_low_Pos);
        fields("pr_zoomcar_low_Pos", &RandomToyPos::pr_zoomcar_low_Pos);
        fields("pr_firetruck_low_Pos", &RandomToyPos::pr_firetruck_low_Pos);
        fields("pr_dinosours_rex_rig_Pos", &RandomToyPos::pr_dinosours_rex_rig_Pos);
        fields("pr_dinosours_horn_rig_Pos", &RandomToyPos::pr_dinosours_horn_rig_Pos);
        fields("pr_dinosours_dash_rig_Pos", &RandomToyPos::pr_dinosours_dash_rig_Pos);
        fields("pr_rabbitdoll_Low_Grp_Pos", &RandomToyPos::pr_rabbitdoll_Low_Grp_Pos);
        fields("pr_toybearwhite_Pos", &RandomToyPos::pr_toybearwhite_Pos);
        fields("pr_sisunicorndoll_low_Pos", &RandomToyPos::pr_sisunicorndoll_low_Pos);
    }

    void Check() const override {
        // A toy left out would shift the later ones onto each other's places. Only the count is
        // tested here, not the order.
        if (toyTemplate.size() != 9)
            throw DataError("toyTemplate needs the nine toys, in the order of their places");
    }

    void PlaceRandom(std::vector<ToyPosData>& places, Frame3D* toy) {
        if (places.empty() || !toy) return;
        // The list itself is reordered, and its first entry is the draw. Each toy draws from its
        // own list, without regard to the places other toys took.
        Random::Game().Shuffle(places);
        const ToyPosData& place = places.front();
        SceneObject& object = toy->Object();
        object.SetActive(true);
        // The parent comes first: keeping the local pose under a new parent can move the toy in
        // the room, so a pose set earlier might not hold.
        object.SetParent(parent.Get(), Keep::LocalPose);
        object.SetPose(place.posNode->Position(), place.posNode->Rotation());
        // Read after SetPose, so that the toy's start is the drawn place and not the pose it had
        // before.
        toy->SetStartTransform(object.Position(), object.Rotation());
        // Left wins if both flags are set, and with neither the carpet is not told. A place on the
        // left with offset 40 sinks that half to 40 or deeper.
        if (place.isOnCarpetLeft) {
            carpetCtrl->AddLeftToy(*toy, place.blendOffset);
        } else if (place.isOnCarpetRight) {
            carpetCtrl->AddRightToy(*toy, place.blendOffset);
        }
    }

private:
    void OnStart() override {
        // Pointers, so that the shuffle works on the members and not on copies.
        const std::array lists{
            &pr_busnryellow_low_Pos,    &pr_zoomcar_low_Pos,        &pr_firetruck_low_Pos,
            &pr_dinosours_rex_rig_Pos,  &pr_dinosours_horn_rig_Pos, &pr_dinosours_dash_rig_Pos,
            &pr_rabbitdoll_Low_Grp_Pos, &pr_toybearwhite_Pos,       &pr_sisunicorndoll_low_Pos};
        // A null toy or an empty list is passed over in PlaceRandom and keeps its index, so the
        // others still match.
        for (std::size_t k = 0; k < lists.size() && k < toyTemplate.size(); ++k)
            PlaceRandom(*lists[k], toyTemplate[k].Get());
    }

    Ref<SceneObject> parent;
    std::vector<Ref<Frame3D>> toyTemplate;
    Ref<CarpetCtrl> carpetCtrl;
    // The places for the toy at index 0; the lists after it serve indices 1 to 8 in the order they
    // stand here.
    std::vector<ToyPosData> pr_busnryellow_low_Pos;
    std::vector<ToyPosData> pr_zoomcar_low_Pos;
    std::vector<ToyPosData> pr_firetruck_low_Pos;
    std::vector<ToyPosData> pr_dinosours_rex_rig_Pos;
    std::vector<ToyPosData> pr_dinosours_horn_rig_Pos;
    std::vector<ToyPosData> pr_dinosours_dash_rig_Pos;
    std::vector<ToyPosData> pr_rabbitdoll_Low_Grp_Pos;
    std::vector<ToyPosData> pr_toybearwhite_Pos;
    std::vector<ToyPosData> pr_sisunicorndoll_low_Pos;
};

MIBBO_REGISTER(RandomToyPos);

}  // namespace mibbo::games::tidyup
