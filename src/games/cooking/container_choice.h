#pragma once

// The bowl or the plate: a scrolling row of pictures, the bowls after the stew pot and the plates after the
// pan; a tap places that dish on the table, and another tap another in its place.

#include <map>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/image.h"
#include "games/cooking/cooking_names.h"

namespace mibbo::games::cooking {

class ContainerTool;

struct ContainerData {
    static void Describe(Fields<ContainerData>& fields);

    /// The key of its template; it holds "bowl" or "plate".
    std::string id;
    Asset<Picture> sprite;
};

using SelectContainerMap = std::map<std::string, std::string>;

class ContainerScrollView final : public Component, public IRecyclingListSource {
public:
    static void Describe(Fields<ContainerScrollView>& fields);

    Routine Init();
    int GetNumberOfCells(const RecyclingList&) const override {
        return static_cast<int>(containerDataList.size());
    }
    float GetCellViewSize(const RecyclingList&, int) const override { return cellSize; }
    UiRect& GetCellView(RecyclingList& list, int index) override;

    Ref<RecyclingList> downScroller;
    Asset<Template> downCellViewTemplate;
    std::vector<ContainerData> containerDataList;
    float cellSize = 370;
};

class ContainerCellView final : public Component {
public:
    static void Describe(Fields<ContainerCellView>& fields);

    void SetIndex(const ContainerData& entry);
    /// Its button: sends "SelectContainer" with its id.
    void Press();

    Ref<Image> img;
    ContainerData data;
};

class SelectContainerPanel final : public Component {
public:
    static void Describe(Fields<SelectContainerPanel>& fields);

    void ShowPanel(PotType type);
    void SelectContainer(SelectContainerMap choice);
    Ref<SceneObject> CurrentObj() const { return currentObj; }
    bool IsLoadingContainer() const { return isLoadingContainer; }

    Ref<ContainerScrollView> containerScrollView;
    Ref<ParticleSystem> smokeEffect;
    Ref<SceneObject> ObjParent;
    Ref<ContainerTool> tool;
    Ref<SceneObject> cookingPotEffectPos;
    Ref<SceneObject> fryingPanEffectPos;
    std::vector<ContainerData> cookingPot_containerDataList;
    std::vector<ContainerData> fryingPan_containerDataList;

private:
    void OnStart() override;
    void OnDisable() override { isLoadingContainer = false; }
    Routine SelectContainerRoutine(ContainerData entry);
    Routine PlaySmokeEffect(Vec3 point);
    void CleanupCurrentHandle();

    std::optional<ContainerData> currentContainerData;
    PotType potType = PotType::CookingPot;
    Ref<SceneObject> currentObj;
    int selectFirst = 0;
    RoutineHandle selectContainerRoutine;
    bool isLoadingContainer = false;
};

}  // namespace mibbo::games::cooking
