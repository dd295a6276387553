/*
 * Shuts the engine down before and after a job and seeds its random numbers alike, counting faults
 * from the moment the job began.
 */
#include "bake/staging.h"

#include "engine/core/faults.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"

namespace mibbo::bake {

Staging::Staging() : faultsBefore(Faults::Count()) {
    Frame::Shutdown();
    Random::SeedAll(1);
}

Staging::~Staging() {
    Frame::Shutdown();
}

void Staging::RefuseFaults(const Json& culprit) const {
    if (Faults::Count() != faultsBefore)
        throw Refusal(culprit, "drawing this met a fault, which is logged above");
}

}  // namespace mibbo::bake
