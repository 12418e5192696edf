/*
 * Checks the XXTEA cipher by round trips, wrong keys and damaged input, and the Base64 codec that
 * can carry its bytes as text. Decryption returns an optional: bad input must give an empty result
 * rather than wrong bytes, while an empty plain text is a real value that comes back as an empty
 * string.
 */
#include "engine/data/Xxtea.h"

#include <gtest/gtest.h>

#include "engine/data/Base64.h"

namespace engine {
namespace {

const std::string kKey = "tukamoro7350";

// Repeats the alphabet up to n bytes, so the same length gives the same text at each call.
std::string sample(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += char('a' + i % 26);
    return s;
}

TEST(Xxtea, RoundTripsEveryLength) {
    const std::string chinese =
        R"({"sysData":{"yinyue":true},"PimData":{"text":"小熊走过了昆虫馆、水果店和动物园，学会了十五个单词"}})";
    // The lengths lie on both sides of the 8-byte mark. The text with zero bytes needs its
    // explicit length 3, since a C string would end at the first zero.
    for (const std::string& plain : {std::string(), sample(1), sample(7), sample(8), sample(9), sample(1000),
                                     std::string("\0\0\x01", 3), chinese}) {
        std::string cipher = xxteaEncrypt(plain, kKey);
        EXPECT_EQ(cipher.size() % 4, 0u);
        EXPECT_GE(cipher.size(), 8u);
        // Very short texts could turn up in the cipher by chance, and an empty one is found in any
        // string.
        if (plain.size() >= 4) {
            EXPECT_EQ(cipher.find(plain), std::string::npos);
        }
        auto back = xxteaDecrypt(cipher, kKey);
        ASSERT_TRUE(back) << "length " << plain.size();
        EXPECT_EQ(*back, plain);
    }
}

TEST(Xxtea, KeyIsFirstSixteenBytesZeroPadded) {
    std::string cipher = xxteaEncrypt("payload", "0123456789abcdef");
    EXPECT_EQ(xxteaDecrypt(cipher, "0123456789abcdefIGNORED"), "payload");
    // Padding "short" with zeros gives the same sixteen bytes as padding "short" that already ends
    // in two zeros.
    EXPECT_EQ(xxteaDecrypt(xxteaEncrypt("x", "short"), std::string("short\0\0", 7)), "x");
}

TEST(Xxtea, WrongKeyGivesNothing) {
    for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 200u}) {
        std::string cipher = xxteaEncrypt(sample(n), kKey);
        EXPECT_FALSE(xxteaDecrypt(cipher, "another-key!")) << "length " << n;
        EXPECT_FALSE(xxteaDecrypt(cipher, "")) << "length " << n;
    }
}

TEST(Xxtea, DamagedCipherGivesNothing) {
    std::string cipher = xxteaEncrypt(sample(100), kKey);
    EXPECT_FALSE(xxteaDecrypt(cipher.substr(0, cipher.size() - 4), kKey));  // whole words cut off
    EXPECT_FALSE(xxteaDecrypt(cipher.substr(0, cipher.size() - 1), kKey));  // not a word multiple
    EXPECT_FALSE(xxteaDecrypt(cipher.substr(0, 4), kKey));
    EXPECT_FALSE(xxteaDecrypt("", kKey));
    std::string flipped = cipher;
    // Flips a single bit and keeps the length, so the refusal has to come from what the bytes
    // decrypt to.
    flipped[flipped.size() / 2] ^= 0x40;
    EXPECT_FALSE(xxteaDecrypt(flipped, kKey));
    EXPECT_FALSE(xxteaDecrypt(std::string(64, '\xff'), kKey));
}

TEST(Base64, RoundTripAndRejects) {
    EXPECT_EQ(encodeBase64(""), "");
    EXPECT_EQ(encodeBase64("f"), "Zg==");
    EXPECT_EQ(encodeBase64("fo"), "Zm8=");
    EXPECT_EQ(encodeBase64("foobar"), "Zm9vYmFy");
    std::string bytes = xxteaEncrypt("熊", kKey);
    EXPECT_EQ(decodeBase64(encodeBase64(bytes)), bytes);
    for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v!mFy", "=Zm8"})
        EXPECT_FALSE(decodeBase64(bad)) << bad;
}

}  // namespace
}  // namespace engine
