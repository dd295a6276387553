#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mibbo::bake {

/// A fingerprint of the code at `paths` under `projectRoot`. Where that text cannot vouch for the
/// running program (there is none, or it was edited since the build), it is a fingerprint of the
/// program itself.
std::string CodeVersion(const std::filesystem::path& projectRoot, const std::vector<std::string>& paths);

}  // namespace mibbo::bake
