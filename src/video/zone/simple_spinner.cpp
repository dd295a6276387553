#include "engine/scene/component.h"

namespace mibbo::video {

/// Turns its object clockwise.
class SimpleSpinner final : public Component {
public:
    static void Describe(Fields<SimpleSpinner>& fields) {
        fields("rotationSpeed", &SimpleSpinner::rotationSpeed);
    }

private:
    void OnUpdate() override { Object().Rotate({0, 0, -rotationSpeed * Time::Delta()}); }

    /// Degrees a second.
    float rotationSpeed = 200;
};

MIBBO_REGISTER(SimpleSpinner);

}  // namespace mibbo::video
