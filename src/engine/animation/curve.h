#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace mibbo {

/// A tunable function of one number. As a field it is the name of an ease (`OutBack`), or points by rising
/// x (`[[0, 0], [0.3, 1.1], [1, 1]]`), through which it runs smoothly without overshooting them.
class Curve final {
public:
    Curve(Ease ease = Ease::Linear) : ease(ease) {}

    static Curve FromJson(const Json& data);
    Json ToJson() const;

    /// Level beyond its ends.
    float operator()(float x) const;

private:
    float SlopeAt(std::size_t index) const;

    Ease ease;
    std::vector<Vec2> points;
};

}  // namespace mibbo
