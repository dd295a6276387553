/*
 * Holds the run's one shared container, which the parser fills and readers reach through
 * Current().
 */
#include "services/version_file/velmora_patch_data_container.h"

#include "engine/core/run_state.h"

namespace mibbo::services {
namespace {

RunState<VelmoraPatchDataContainer> current;

}  // namespace

VelmoraPatchDataContainer& VelmoraPatchDataContainer::Current() {
    return *current;
}

}  // namespace mibbo::services
