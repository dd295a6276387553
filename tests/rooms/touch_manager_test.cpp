/*
 * Drives touches through the main camera onto a box and checks which of them reach the component
 * on it. The witness records what it hears, and its `willing` flag decides whether it can be
 * touched at all. Two touch managers exist at once, yet a touch must be heard a single time.
 */
#include "rooms/touch/touch_manager.h"

#include "engine/physics/collider.h"
#include "support/app_test.h"

namespace mibbo::rooms {
namespace {

struct Witness final : Component, ITouchable {
    void OnTouch(Vec3) override { heard += "down "; }
    void OnTouchUp() override { heard += "up"; }
    void OnTouchDrag(Vec3 point) override { dragged = point; }
    bool IsTouchable() override { return willing; }

    bool willing = true;
    std::string heard;
    std::optional<Vec3> dragged;
};

TEST_F(AppTest, TheFirstFingerStaysBoundToWhatItTouched) {
    SceneObject& camera = SceneObject::Create("camera");
    camera.SetTag("MainCamera");
    camera.Add<Camera>();
    SceneObject::Create("first").Add<TouchManager>();
    SceneObject::Create("second").Add<TouchManager>();
    SceneObject& box = SceneObject::Create("box");
    box.SetPosition({0, 0, 5});
    box.Add<BoxCollider>([](BoxCollider& collider) { collider.size = Vec3(1); });
    auto& witness = box.Add<Witness>();
    const Vec2 onBox{640, 360}, offBox{100, 360};

    // A finger that lands beside the box and slides onto it is not heard, nor is a tap while the
    // witness is unwilling.
    hand.Drag({offBox, onBox}, 0.2);
    witness.willing = false;
    hand.Tap(onBox);
    witness.willing = true;
    // The first finger is held off the box, so a second one landing on it must go unheard too.
    hand.Down(offBox);
    hand.Down(onBox, 1);
    hand.Up(1);
    hand.Up();
    EXPECT_EQ(witness.heard, "");
    EXPECT_FALSE(witness.dragged);

    hand.Drag({onBox, offBox}, 0.2);
    EXPECT_EQ(witness.heard, "down up");
    // The drag goes on after the finger has left the box. Its point then lies about 10 units from
    // the origin, well beyond the box at z = 5.
    EXPECT_NEAR(glm::length(witness.dragged.value()), 10, 0.5);
}

}  // namespace
}  // namespace mibbo::rooms
