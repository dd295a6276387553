#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace mibbo::rewards {

/// A panel in the world, such as the bubble over a spent egg, that the room's camera may bring to the edge of
/// the screen as it follows Mibbo. It is slid aside, as little as needed, to be read whole, and goes back to
/// its place as room returns; a bubble's tail then points a little beside what it belongs to.
class StaysOnScreen final : public Component {
public:
    static void Describe(Fields<StaysOnScreen>& fields) { fields("margin", &StaysOnScreen::margin); }

private:
    void OnStart() override { home = Object().LocalPosition(); }

    void OnLateUpdate() override {
        Object().SetLocalPosition(home);
        const Ref<Camera> camera = Camera::Main();
        const UiRect* rect = Object().Find<UiRect>();
        if (!camera || !rect) return;

        const Vec3 centre = Object().ToWorld(Vec3((Vec2(0.5f) - rect->Pivot()) * rect->Size(), 0));
        const Vec3 across = Object().Right() * rect->Size().x * Object().WorldScale().x / 2.f;
        const Vec3 upward = Object().Up() * rect->Size().y * Object().WorldScale().y / 2.f;
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const Vec3& corner : {centre - across - upward, centre + across - upward,
                                   centre - across + upward, centre + across + upward}) {
            const Vec3 seen = camera->WorldToScreen(corner);
            if (seen.z <= 0) return;
            low = glm::min(low, Vec2(seen));
            high = glm::max(high, Vec2(seen));
        }

        const Vec2 edge(margin * static_cast<float>(Screen::Height()));
        const Vec2 room = Vec2(Screen::Size()) - edge;
        const Vec2 push = glm::max(edge - low, Vec2(0)) + glm::min(room - high, Vec2(0));
        if (push == Vec2(0)) return;
        // Pixels for a unit along the camera's own right and up, at the panel's depth.
        const Vec3 right = camera->Object().Right();
        const Vec3 up = camera->Object().Up();
        const Vec2 at(camera->WorldToScreen(centre));
        const float perRight = camera->WorldToScreen(centre + right).x - at.x;
        const float perUp = camera->WorldToScreen(centre + up).y - at.y;
        if (perRight == 0 || perUp == 0) return;
        Object().SetPosition(Object().Position() + right * (push.x / perRight) + up * (push.y / perUp));
    }

    /// Of the screen's height, kept clear at each edge.
    float margin = 0.02f;
    Vec3 home{0};
};

MIBBO_REGISTER(StaysOnScreen);

}  // namespace mibbo::rewards
