/*
 * Compares the hash and the string encoding with known bytes, then feeds the decoder damaged
 * input, which it must refuse.
 */
#include <gtest/gtest.h>

#include "platform/storage/nrbf.h"
#include "platform/storage/sha256.h"

namespace Veldra {

using namespace std::string_literals;

TEST(Sha256, MatchesThePublishedDigest) {
    EXPECT_EQ(Sha256Hex("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST(Nrbf, WritesThePublishedLayoutAndReadsItBack) {
    // The s suffix keeps the zero bytes; a plain literal would end at the first.
    EXPECT_EQ(Nrbf::WriteString("hi"), "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\2hi\x0B"s);
    // The length takes 7 bits to a byte: 127 fits in one, 128 needs two and 70,000 three.
    for (const size_t length : {0, 127, 128, 70'000}) {
        const std::string text(length, 'x');
        EXPECT_EQ(Nrbf::ReadString(*Nrbf::WriteString(text)), text) << length;
    }
}

TEST(Nrbf, RefusesEverythingButOneWholeString) {
    const std::string good = *Nrbf::WriteString(std::string(200, 'x'));
    for (size_t length = 0; length < good.size(); ++length) EXPECT_FALSE(Nrbf::ReadString(good.substr(0, length)));
    EXPECT_FALSE(Nrbf::ReadString(good + '\x0B'));

    // A header of 17 bytes, then the record type, then 4 bytes of id, so the length starts at 17 +
    // 1 + 4 = 22.
    const size_t recordTypeAt = 17, lengthAt = 22;
    EXPECT_FALSE(Nrbf::ReadString(std::string(good).replace(recordTypeAt, 1, "\5")));
    EXPECT_FALSE(Nrbf::ReadString(good.substr(0, lengthAt) + "\xFF\xFF\xFF\xFF\x7F\x0B"));
}

}  // namespace Veldra
