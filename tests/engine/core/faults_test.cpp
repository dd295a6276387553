#include "engine/core/faults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/engine_test.h"

namespace mibbo {
namespace {

/// Counts how often it is asked where it is, as an object's path would be dear to build on every call.
class Counted final : public Referable {
public:
    std::string Whereabouts() const override {
        ++asked;
        return "the counted one";
    }

    mutable int asked = 0;
};

using FaultsTest = EngineTest;

TEST_F(FaultsTest, AGuardOnAHandleAsksWhereItIsOnlyOnAFaultAndOutlivesWhatTheCallDestroys) {
    StartTracing();
    auto counted = std::make_unique<Counted>();
    const Ref<Counted> handle = counted.get();

    Faults::Guard(handle, [] {});
    EXPECT_EQ(counted->asked, 0);
    EXPECT_EQ(Faults::Count(), 0);

    Faults::Guard(handle, [] { throw std::runtime_error("no luck"); });
    EXPECT_EQ(counted->asked, 1);

    Faults::Guard(handle, [&] {
        counted.reset();
        throw std::runtime_error("gone");
    });
    EXPECT_EQ(TakeFaults(), 2);
    EXPECT_THAT(TakeTraced("fault"),
                testing::ElementsAre("the counted one: no luck", "a destroyed object: gone"));
}

}  // namespace
}  // namespace mibbo
