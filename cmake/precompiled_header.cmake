# Only headers that never change belong here: the standard library, glm and fmt.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled_header.cpp CONTENT "")
add_library(mibbo_pch OBJECT ${PROJECT_BINARY_DIR}/precompiled_header.cpp)
target_precompile_headers(mibbo_pch PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
    <map> <memory> <mutex> <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <thread>
    <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
