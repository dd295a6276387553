#include <algorithm>

#include "engine/ui/ui_rect.h"

namespace mibbo::video {

/// Scales controls that were laid out for a wide phone, so that its whole screen would fit in this rectangle.
class FullScreenMediaPlayerHandler final : public UiComponent {
public:
    static void Describe(Fields<FullScreenMediaPlayerHandler>& fields) {
        fields("m_baseUIResoulution", &FullScreenMediaPlayerHandler::m_baseUIResoulution);
        fields("m_scaledObjects", &FullScreenMediaPlayerHandler::m_scaledObjects);
        fields.Call("SetScaledResolution", &FullScreenMediaPlayerHandler::SetScaledResolution);
    }

    void SetScaledResolution() {
        const Vec2 ratio = GetRect().Size() / m_baseUIResoulution;
        for (const Ref<UiRect>& rect : m_scaledObjects)
            rect->Object().SetLocalScale(Vec3{std::min(ratio.x, ratio.y)});
    }

private:
    void OnLateUpdate() override { SetScaledResolution(); }

    Vec2 m_baseUIResoulution{2436, 1125};
    std::vector<Ref<UiRect>> m_scaledObjects;
};

MIBBO_REGISTER(FullScreenMediaPlayerHandler);

}  // namespace mibbo::video
