#pragma once

// The shelf of vegetables: a scrolling row of pictures. Holding a picture still for a moment drops that
// vegetable onto the board; a finger that moves scrolls the row instead.

#include <vector>

#include "engine/render/picture.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"

namespace mibbo::games::cooking {

struct IngredientData {
    static void Describe(Fields<IngredientData>& fields);

    /// The key of its template, and its ingredient id.
    std::string id;
    Asset<Picture> sprite;
};

class IngredientScrollView final : public Component, public IRecyclingListSource {
public:
    static void Describe(Fields<IngredientScrollView>& fields);

    Routine Init();
    void OpenSelectIngredientScrollView();
    /// The spawn points in their order, then at random.
    Vec3 GetNextCreatePos();

    int GetNumberOfCells(const RecyclingList&) const override {
        return static_cast<int>(ingredientDataList.size());
    }
    float GetCellViewSize(const RecyclingList&, int) const override { return cellSize; }
    UiRect& GetCellView(RecyclingList& list, int index) override;

    Ref<RecyclingList> downScroller;
    Asset<Template> downCellViewTemplate;
    std::vector<IngredientData> ingredientDataList;
    std::vector<Vec3> createPosList{{7.79f, 12, 15.46f},
                                    {7.85f, 12, 15.93f},
                                    {7.85f, 12, 14.96f},
                                    {7.42f, 12, 15.93f},
                                    {7.42f, 12, 14.96f}};
    float cellSize = 320;
    /// Where the row rests when it opens, from its left end.
    float startPosition = 0.305f;

private:
    void OnUpdate() override;

    int createPosIndex = 0;
    bool hasCompletedFirstRound = false;
};

/// Shows one vegetable of the shelf, and makes it when pressed.
class IngredientCellView final : public UiComponent, public IPointerDown {
public:
    static void Describe(Fields<IngredientCellView>& fields);

    void SetIndex(const IngredientData& entry);
    void OnPointerDown(const PointerEvent& event) override;

    static constexpr float CLICK_TIME_THRESHOLD = 0.3f;
    static constexpr float CLICK_MOVE_THRESHOLD = 10;

    Ref<Image> bg_Img;
    Ref<Image> img;
    IngredientData data;

private:
    void OnUpdate() override;
    Routine ConfirmClick();

    Ref<IngredientScrollView> parentScrollView;
    RoutineHandle createIngredientRoutine;
    double downTime = 0;
    Vec2 downPosition{0};
    bool isTracking = false;
};

/// Opens the shelf when the step of choosing begins.
class SelectIngredientPanel final : public Component {
public:
    static void Describe(Fields<SelectIngredientPanel>& fields);

    Ref<IngredientScrollView> ingredientScrollView;

private:
    void OnStart() override;
};

}  // namespace mibbo::games::cooking
