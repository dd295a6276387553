#pragma once

#include "games/care/bath/tools/bath_tool.h"

namespace mibbo::games::bath {

/// The drier or the towel. Both add to one drying time, and neither can be picked up once Mibbo is dry.
class DryingTool : public BathTool {
public:
    /// Swaps its first child, the tool in use, for its second, the tool put away.
    void PutAway() {
        Object().Child(0).SetActive(false);
        Object().Child(1).SetActive(true);
    }
};

}  // namespace mibbo::games::bath
