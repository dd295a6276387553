/*
 * Checks how a signed address is split into a plain address and three decoded values, and which
 * addresses are refused.
 */
#include "video/playback/signed_address.h"

#include <gtest/gtest.h>

namespace mibbo::video {
namespace {

TEST(SignedAddress, IsSplitIntoThePlainAddressAndItsThreeValues) {
    const auto address =
        SignedAddress::Parse(
            "https://films.test/a.m3u8?Policy=old&Policy=a+b%2Fc&Key%2DPair-Id=K&Signature=x==")
            .value();
    EXPECT_EQ(address.url, "https://films.test/a.m3u8");
    // Of two policies the last one wins, so "old" is gone.
    EXPECT_EQ(address.policy, "a+b/c");
    EXPECT_EQ(address.keyPairId, "K");
    EXPECT_EQ(address.signature, "");
    EXPECT_EQ(SignedAddress::Parse("http://films.test/a.mp4").value().url, "http://films.test/a.mp4");
}

TEST(SignedAddress, RefusesWhatMustNotReachARequest) {
    // Once decoded, %0D%0A would be a line break in the middle of a header.
    for (const char* url :
         {"", "?Policy=a", "file://host/etc/passwd", "https://films.test/a?Signature=x%0D%0AHost:%20y"})
        EXPECT_FALSE(SignedAddress::Parse(url)) << url;
}

}  // namespace
}  // namespace mibbo::video
