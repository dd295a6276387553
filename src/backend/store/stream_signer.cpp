/*
 * Makes and checks signed grants without keeping a list of them: a grant carries its own expiry
 * and folder, and the signature proves them. Sign and Allows both go through GrantFor, which loads
 * or makes the key at its first call.
 */
#include "backend/store/stream_signer.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/secure_random.h"

namespace mibbo::backend {

StreamGrant StreamSigner::Sign(std::string_view folder, int64_t expiresUnixSeconds) {
    // The expiry 1700000000 and the folder "/a/" give "1700000000/a/" before encoding. The
    // folder's leading slash is what ends the number when it is read back.
    return GrantFor(ToBase64Url(fmt::format("{}{}", expiresUnixSeconds, folder)));
}

bool StreamSigner::Allows(const StreamGrant& grant, std::string_view path, int64_t nowUnixSeconds) {
    const StreamGrant genuine = GrantFor(grant.policy);
    if (grant.keyPairId != genuine.keyPairId || !SecretsEqual(grant.signature, genuine.signature))
        return false;
    // Decoded only once the signature matches, so the number and the slash are there to be found.
    const std::string policy = FromBase64Url(grant.policy);
    return nowUnixSeconds < std::stoll(policy) && path.starts_with(policy.substr(policy.find('/')));
}

StreamGrant StreamSigner::GrantFor(std::string policy) {
    const std::scoped_lock lock(mutex);
    if (key.empty()) {
        key = ToHex(SecureRandomBytes(32));
        try {
            database.Query("INSERT OR IGNORE INTO secrets VALUES ('streams', ?)", {key});
            // Read back because the insert is ignored when a key is already stored, and that one
            // must win for earlier grants to stay valid.
            key = database.Query("SELECT value FROM secrets WHERE name = 'streams'").at(0).at(0);
        } catch (const std::runtime_error& error) {
            // A full disk is no reason to refuse films.
            Log::Warning("[Service] Grants will last only for this run: {}", error.what());
        }
    }
    // Computed before the return, which moves the policy away.
    std::string signature = ToBase64Url(HmacSha256(key, policy));
    return {std::move(policy), ToHex(Sha256(key)).substr(0, 12), std::move(signature)};
}

}  // namespace mibbo::backend
