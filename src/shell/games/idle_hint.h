#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace mibbo::shell {

/// A hint that shows while the child waits: a pointing hand, say, whose animator acts out what to do.
/// While a step runs it shows at once, and again whenever nobody has touched for `waitSeconds`; the game's
/// tools put it off as they are used, and with `touchPostpones` any finger on the screen does.
class IdleHint {
public:
    /// Ends as soon as `condition` fails, and leaves the hint as it is.
    Routine RunWhile(std::function<bool()> condition, std::string state);
    /// Hides it for `waitSeconds` from now.
    void Postpone();

    /// With an Animator, if it acts, that has the states that `RunWhile` is given.
    Ref<SceneObject> object;
    float waitSeconds = 5;
    bool touchPostpones = false;

private:
    double postponedAt = 0;
};

}  // namespace mibbo::shell
