#pragma once

#include <string>

#include "engine/animation/clip.h"
#include "engine/scene/table.h"

namespace mibbo::characters {

/// How the title character idles and walks while he holds something.
class AnimationSet final : public Table {
public:
    static void Describe(Fields<AnimationSet>& fields);

    std::string key;
    Asset<Clip> idle;
    Asset<Clip> walk;
};

}  // namespace mibbo::characters
