/*
 * Only registers CameraRig; its fields are described in the header.
 */
#include "devtools/shop/camera_rig.h"

namespace mibbo::devtools {

MIBBO_REGISTER(CameraRig);

}  // namespace mibbo::devtools
