#pragma once

#include <functional>
#include <string_view>

namespace mibbo::bake {

/// Works out + - * / %, brackets, floor(), and sin() and cos() of degrees, over numbers and names.
/// Throws `std::runtime_error` for anything else.
double Calculate(std::string_view formula, const std::function<double(std::string_view name)>& valueOf);

}  // namespace mibbo::bake
