#pragma once

#include <filesystem>

namespace mibbo::preview {

/// Finds the face in a picture as the camera's tracker does, at 640x480, and writes the picture with its
/// box, 68 points and mesh drawn over it. Prints how long loading, finding and placing took. False when no
/// face was found.
bool WriteFaceSheet(const std::filesystem::path& picture, const std::filesystem::path& model,
                    const std::filesystem::path& output);

}  // namespace mibbo::preview
