#pragma once

#include <stdexcept>

namespace mibbo {

/// Input that cannot be decoded or decrypted, or a key of the wrong size.
class CryptoError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mibbo
