/*
 * Collects values as length-prefixed text and takes the SHA-256 of it all in Hex.
 */
#include "bake/hash.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/crypto/digest.h"

namespace mibbo::bake {

Hash& Hash::Add(std::string_view bytes) {
    // ("ab", "c") becomes "2:ab1:c", ("a", "bc") becomes "1:a2:bc".
    material += fmt::format("{}:", bytes.size());
    material += bytes;
    return *this;
}

Hash& Hash::Add(double number) {
    return Add(fmt::format("{}", number));
}

Hash& Hash::Add(const Json& value) {
    return Add(value.Dump());
}

std::string Hash::Hex() const {
    return ToHex(Sha256(material));
}

}  // namespace mibbo::bake
