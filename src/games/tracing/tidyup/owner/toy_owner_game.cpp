#include <vector>

#include "engine/core/random.h"
#include "games/tracing/tidyup/frame_3d.h"

namespace mibbo::games::tidyup {

/// The toy-owner game's set-up: at the start each owner takes a toy of someone else's, the same entry of its
/// list for all three, drawn by chance. The child then swaps the toys until each owner holds its own.
class ToyOwnerGame final : public Component {
public:
    static void Describe(Fields<ToyOwnerGame>& fields) { fields("persons", &ToyOwnerGame::persons); }

    void ApplyBeginAnimation() {
        const int k = Random::Game().Range(0, 2);
        for (const Ref<Slot3D>& person : persons) {
            if (person && k < static_cast<int>(person->totalToys.size()))
                StartRoutine(person->PlayMatchAnimation(person->totalToys[k].frame));
        }
    }

    void Check() const override {
        for (const Ref<Slot3D>& person : persons) {
            if (person->totalToys.size() < 2)
                throw DataError(person->Object().Name() + " needs two toys to take");
        }
    }

private:
    void OnStart() override { ApplyBeginAnimation(); }

    std::vector<Ref<Slot3D>> persons;
};

MIBBO_REGISTER(ToyOwnerGame);

}  // namespace mibbo::games::tidyup
