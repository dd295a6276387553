#pragma once

#include <string>
#include <string_view>

namespace mibbo {
class Json;
}

namespace mibbo::bake {

/// A fingerprint of a sequence of values. ("ab", "c") and ("a", "bc") differ.
class Hash final {
public:
    Hash& Add(std::string_view bytes);
    Hash& Add(const std::string& bytes) { return Add(std::string_view(bytes)); }
    Hash& Add(const char* text) { return Add(std::string_view(text)); }
    Hash& Add(double number);
    /// The value alone: moving it to another line changes nothing.
    Hash& Add(const Json& value);

    /// 64 hexadecimal digits.
    std::string Hex() const;

private:
    std::string material;
};

}  // namespace mibbo::bake
