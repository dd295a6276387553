// The sources that steer the bake and yield no asset: palette.yaml, unbuilt.yaml and bundle.yaml.
#pragma once

#include <string>
#include <vector>

#include "bake/compiler.h"
#include "engine/assets/manifest.h"

namespace mibbo::bake {

struct FolderDelivery {
    bool shipped = false;
    std::string label{Manifest::kDefaultLabel};
};

/// By the nearest bundle.yaml, in the folder or above it. What lies at the very top is shipped.
FolderDelivery DeliveryOf(std::string folder, Content& content);

/// The scenes and games that may be referred to although they do not exist.
std::vector<std::string> UnbuiltNames(Content& content);

}  // namespace mibbo::bake
