#pragma once

#include <string>
#include <string_view>

// OpenSSL spells bytes as unsigned characters. Private to engine/crypto.

namespace mibbo {

inline const unsigned char* Readable(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace mibbo
