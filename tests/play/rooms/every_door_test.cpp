/*
 * Walks one route through the whole house and checks after each door that Mibbo arrives properly:
 * at the door he came by, facing into the room, in view and free to move.
 */
#include "play/rooms/room_tour.h"

namespace mibbo {
namespace {

using House = RoomTour;

TEST_F(House, EveryDoorLeadsBothWays) {
    struct Room {
        std::string door;  ///< The name of every door that leads to it.
        std::string scene;
    };
    const Room living{"door_livingroom", "LivingRoom_Space_Scene"};
    const Room kitchen{"door_kitchen", "Kitchen_Space_Scene"};
    const Room yard{"door_yard", "Yard_Space_Scene"};
    const Room hallway{"door_hallway", "Hallway_Space_Scene"};
    const Room babyRoom{"door_babyroom", "BabyRoom_Space_Scene"};
    const Room bathroom{"door_bathroom", "BathRoom_Space_Scene"};

    Room here = living;
    Enter(here.scene);
    // Neighbours in this list must share a door. The ten steps use each of the five connections
    // once in either direction.
    for (const Room& next :
         {kitchen, living, yard, living, hallway, babyRoom, hallway, bathroom, hallway, living}) {
        SCOPED_TRACE(here.scene + " to " + next.scene);
        WalkUntilInView(next.door);
        Tap(next.door);
        AwaitScene(next.scene);

        const SceneObject& wayBack = Named(here.door);
        EXPECT_LT(glm::distance(Mibbo().Position(), wayBack.Position()), 0.3f) << "he is not at the door";
        // A dot product of 0.99 allows him to be about eight degrees off.
        EXPECT_GT(glm::dot(Mibbo().Forward(), wayBack.Forward()), 0.99f) << "he does not face in";
        RunFor(1);
        const Vec2 seen = Camera::Main()->WorldToViewport(Mibbo().Position() + kUp);
        // Clamping changes only a point outside the range: 0.97 becomes 0.95 and no longer
        // matches.
        EXPECT_EQ(seen, glm::clamp(seen, 0.05f, 0.95f)) << "he is out of view";
        ExpectMibboFree();
        here = next;
    }
}

}  // namespace
}  // namespace mibbo
