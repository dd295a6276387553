#pragma once

#include "engine/scene/component.h"

namespace mibbo::devtools {

/// How fast a third-person camera rig may turn about its two axes. The shop's menus take both to 0 while
/// they are open, so that the view holds still under them.
class CameraRig final : public Component {
public:
    static void Describe(Fields<CameraRig>& fields) {
        fields("horizontalSpeed", &CameraRig::horizontalSpeed);
        fields("verticalSpeed", &CameraRig::verticalSpeed);
    }

    float horizontalSpeed = 0;
    float verticalSpeed = 0;
};

}  // namespace mibbo::devtools
