#pragma once

#include <string>

#include "engine/core/json.h"

namespace mibbo::drive {

// The replies to `targets`, `tree` and `get`.
Json::Object DescribeTargets();
Json::Object DescribeTree();
Json::Object DescribeObject(const std::string& name);

}  // namespace mibbo::drive
