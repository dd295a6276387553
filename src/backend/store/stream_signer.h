#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "backend/store/database.h"

namespace mibbo::backend {

/// Leave to fetch everything in one folder of the site until a moment. The three texts hold only letters,
/// digits, '-' and '_', so they read the same in a query and in a cookie.
struct StreamGrant final {
    std::string policy;
    std::string keyPairId;
    std::string signature;
};

/// Signs and checks grants with a key that is made at first need and kept in the database.
class StreamSigner final {
public:
    explicit StreamSigner(Database& database) : database(database) {}

    /// `folder` starts and ends with "/".
    StreamGrant Sign(std::string_view folder, int64_t expiresUnixSeconds);
    bool Allows(const StreamGrant& grant, std::string_view path, int64_t nowUnixSeconds);

private:
    StreamGrant GrantFor(std::string policy);

    Database& database;
    std::mutex mutex;
    std::string key;
};

}  // namespace mibbo::backend
