/*
 * Knows Mibbo's collider by the "pivot" in its name.
 */
#include "games/care/bath/tools/bath_tool.h"

#include "shell/games/tools/name_contains.h"

namespace mibbo::games::bath {

bool BathTool::IsMibbo(const Collider& collider) {
    return shell::NameContains(collider, "pivot");
}

}  // namespace mibbo::games::bath
