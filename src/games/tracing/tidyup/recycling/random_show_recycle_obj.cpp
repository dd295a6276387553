/*
 * Hides the objects of three lists on creation, then draws up to showCount from each list without
 * repeats and activates those.
 */
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace mibbo::games::tidyup {

/// Shows a few of each kind of recyclable, chosen by chance, and hides the rest.
class RandomShowRecycleObj final : public Component {
public:
    static void Describe(Fields<RandomShowRecycleObj>& fields) {
        fields("plasticObjs", &RandomShowRecycleObj::plasticObjs);
        fields("paperObjs", &RandomShowRecycleObj::paperObjs);
        fields("canObjs", &RandomShowRecycleObj::canObjs);
        fields("showCount", &RandomShowRecycleObj::showCount);
    }

private:
    void OnCreate() override {
        for (const std::vector<Ref<SceneObject>>* kind : {&plasticObjs, &paperObjs, &canObjs})
            ShowSome(*kind);
    }

    void ShowSome(const std::vector<Ref<SceneObject>>& objects) const {
        // Hiding comes first, so an object left active in the scene does not add to the number
        // shown.
        for (const Ref<SceneObject>& object : objects) {
            if (object) object->SetActive(false);
        }
        // A copy to draw from: picks are erased from it while the member list stays whole.
        std::vector<Ref<SceneObject>> left = objects;
        // A negative showCount counts as 0, and 5 with three objects becomes 3, so the draw below
        // never meets an empty list.
        const std::size_t n = std::min(static_cast<std::size_t>(std::max(showCount, 0)), left.size());
        for (std::size_t shown = 0; shown < n; ++shown) {
            const int pick = Random::Game().Range(0, static_cast<int>(left.size()));
            // An empty entry still uses up its draw, so fewer objects may appear.
            if (left[pick]) left[pick]->SetActive(true);
            left.erase(left.begin() + pick);
        }
    }

    std::vector<Ref<SceneObject>> plasticObjs;
    std::vector<Ref<SceneObject>> paperObjs;
    std::vector<Ref<SceneObject>> canObjs;
    int showCount = 2;
};

MIBBO_REGISTER(RandomShowRecycleObj);

}  // namespace mibbo::games::tidyup
