#pragma once

namespace mibbo::rooms {

/// A component of a prop that can invite a touch with a short motion.
class ILeadAnimation {
public:
    virtual ~ILeadAnimation() = default;
    virtual void PlayLeadAnimation() = 0;
};

}  // namespace mibbo::rooms
