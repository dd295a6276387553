#include "engine/render/graphics.h"
#include "play/rooms/room_tour.h"

namespace mibbo {
namespace {

constexpr int kMostTriangles = 80'000;
constexpr int kMostDrawCalls = 200;

// With every prize out, on the widest and the narrowest screens, and from each end of the room as well as
// from the door: the hallway is close to the limit, so a prop added there shows here first.
class DrawingBudget : public RoomTour, public testing::WithParamInterface<const char*> {
protected:
    static void TearDownTestSuite() { Graphics::Shutdown(); }

    static void ShowPrizes() {
        if (const Ref<SceneObject> prizes = Scenes::Find("Prizes", Inactive::Include)) {
            for (const auto& prize : prizes->Children()) prize->SetActive(true);
        }
    }

    /// Along `way` from `from`, as far as the floor goes.
    static Vec3 FarthestOnTheFloor(Vec3 from, Vec3 way) {
        for (float reach = 40; reach > 0; reach -= 1) {
            if (const auto spot = Navigation::Sample(from + way * reach, 1)) return *spot;
        }
        return from;
    }

    static DrawStats Draw() {
        const DrawStats drawn = Graphics::DrawFrame(Edges::Plain);
        Graphics::Finish();
        return drawn;
    }
};

TEST_P(DrawingBudget, ARoomStaysWithinItWhereverTheCameraGoes) {
    for (const IVec2& screen : {IVec2(1600, 720), IVec2(1280, 720), IVec2(960, 720)}) {
        options.size = screen;
        Enter(GetParam());
        ShowPrizes();
        RunFor(1);
        const Vec3 side = Camera::Main()->Object().Right();
        const Vec3 door = Mibbo().Position();
        for (const Vec3& goal : {door, FarthestOnTheFloor(door, -side), FarthestOnTheFloor(door, side)}) {
            SCOPED_TRACE(testing::Message()
                         << screen.x << "x" << screen.y << " at " << goal.x << ", " << goal.z);
            WalkTo(goal);
            const DrawStats drawn = Draw();
            EXPECT_LE(drawn.triangles, kMostTriangles);
            EXPECT_LE(drawn.drawCalls, kMostDrawCalls);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, DrawingBudget,
                         testing::Values("LivingRoom_Space_Scene", "Kitchen_Space_Scene",
                                         "Hallway_Space_Scene", "BabyRoom_Space_Scene",
                                         "BathRoom_Space_Scene", "Yard_Space_Scene"));

}  // namespace
}  // namespace mibbo
