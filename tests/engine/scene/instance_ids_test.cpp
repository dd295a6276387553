#include <set>

#include "engine/scene/instance_ids.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using InstanceIdsTest = EngineTest;

TEST_F(InstanceIdsTest, EachObjectKeepsOneIdThatNoOtherEverGets) {
    InstanceIds::Reset();
    SceneObject& first = SceneObject::Create("first");
    SceneObject& second = SceneObject::Create("second");
    const std::int32_t id = InstanceIds::Of(first);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(InstanceIds::Of(second), 2);
    EXPECT_EQ(InstanceIds::Of(first), id);

    // Objects made after others are gone, even where their memory is used again, get new ids.
    std::set<std::int32_t> seen{id, 2};
    for (int round = 0; round < 300; ++round) {
        SceneObject& passing = SceneObject::Create("passing");
        EXPECT_TRUE(seen.insert(InstanceIds::Of(passing)).second) << "round " << round;
        passing.DestroyNow();
    }
    EXPECT_EQ(InstanceIds::Of(first), id);
    EXPECT_EQ(InstanceIds::Of(second), 2);
}

}  // namespace
}  // namespace mibbo
