#include "engine/scene/component.h"

namespace mibbo::devtools {

/// Spins its object about its own axes at a steady rate.
class RotateCube final : public Component {
public:
    static void Describe(Fields<RotateCube>& fields) {
        fields("rotateSpeed", &RotateCube::rotateSpeed);
        fields("objectRotation", &RotateCube::objectRotation);
    }

private:
    void OnUpdate() override { Object().Rotate(objectRotation * Time::Delta() * rotateSpeed); }

    float rotateSpeed = 1;
    Vec3 objectRotation{0};  ///< Degrees a second at speed 1.
};

MIBBO_REGISTER(RotateCube);

}  // namespace mibbo::devtools
