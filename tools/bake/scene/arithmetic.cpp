/*
 * Evaluates a formula while reading it, by recursive descent. `Sum` calls `Product`, which calls
 * `Factor`, so that `*` binds tighter than `+`; a bracket leads from `Factor` back to `Sum`. They
 * all eat from the front of `rest`, which therefore shows where an error is and, at the end,
 * whether the whole formula was used.
 */
#include "bake/scene/arithmetic.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace mibbo::bake {
namespace {

struct Calculator {
    std::string_view rest;
    const std::function<double(std::string_view)>& valueOf;

    [[noreturn]] void Fail() const {
        throw std::runtime_error(fmt::format("cannot calculate at '{}'", rest));
    }

    // Skips spaces even when the sign is not there. `Factor` needs this, as `from_chars` does not
    // skip them before a number, and so does the test for leftovers in `Calculate`.
    bool Take(char sign) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(1);
        return true;
    }

    double Sum() {
        // Works from left to right: `10 - 4 - 3` is 6, then 3.
        for (double sum = Product();;) {
            if (Take('+')) {
                sum += Product();
            } else if (Take('-')) {
                sum -= Product();
            } else {
                return sum;
            }
        }
    }

    double Product() {
        for (double product = Factor();;) {
            if (Take('*')) {
                product *= Factor();
            } else if (Take('/')) {
                product /= Factor();
            } else if (Take('%')) {
                // The result has the sign of the left side: `-7 % 3` is -1.
                product = std::fmod(product, Factor());
            } else {
                return product;
            }
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double inner = Sum();
            if (!Take(')')) Fail();
            return inner;
        }
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front()))) return Named();
        double number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) Fail();
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return number;
    }

    double Named() {
        constexpr double kDegree = std::numbers::pi / 180;
        const auto end = std::ranges::find_if(
            rest, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; });
        const std::string_view name(rest.begin(), end);
        rest.remove_prefix(name.size());
        // A function takes just the next factor, so `floor(7 / 2) * 2` is 3 * 2 = 6. These three
        // names are never looked up through `valueOf`.
        if (name == "floor") return std::floor(Factor());
        if (name == "sin") return std::sin(Factor() * kDegree);
        if (name == "cos") return std::cos(Factor() * kDegree);
        return valueOf(name);
    }
};

}  // namespace

double Calculate(std::string_view formula, const std::function<double(std::string_view)>& valueOf) {
    Calculator calculator{formula, valueOf};
    const double result = calculator.Sum();
    // Catches what follows a complete formula, such as the last bracket in `1 + 2)`.
    if (!calculator.rest.empty()) calculator.Fail();
    // `1 / 0` gives infinity and `1 % 0` gives NaN without stopping the calculation, so they are
    // noticed here.
    if (!std::isfinite(result)) throw std::runtime_error(fmt::format("'{}' divides by zero", formula));
    return result;
}

}  // namespace mibbo::bake
