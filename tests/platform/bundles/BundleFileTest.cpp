/*
 * Checks the binary bundle format by a round trip, by damaging good bytes in one place at a time,
 * and by encoding contents the decoder would refuse. The damage cases rely on the exact byte
 * layout of sample(), so a change to its names or to the header shifts their offsets. The
 * remaining tests cover the 128-bit hash: parsing, printing and computing it from bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bundles/BundleFile.h"
#include "platform/bundles/Hash128.h"

namespace {

using Platform::BundleFile;
using Platform::BundleFormatError;
using Platform::Hash128;
using Bytes = std::vector<std::uint8_t>;

// The damage cases count on the bundle name having 4 bytes and on the first entry's name and type
// having 31 and 9. The last entry's data must not be empty, so that dropping the final byte cuts
// into data.
BundleFile sample() {
    return {"main",
            {{"Assets/Resources/UI/Root.prefab", "TextAsset", {1, 2, 3}},
             {"Assets/Scenes/Battle.scene", "Scene", {}},
             {"Assets/Resources/Fonts/Main.ttf", "TextAsset", Bytes(300, 7)}}};
}

// Overwrites four bytes with the lowest byte first: 0x7FFFFFFF becomes FF FF FF 7F. The vector is
// not grown, so at + 3 must lie inside it.
void putU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(BundleFileTest, DecodesWhatItEncodes) {
    const BundleFile file = sample();
    const Bytes bytes = file.encode();
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "TVBUNDLE");
    EXPECT_EQ(BundleFile::decode(bytes), file);
    EXPECT_EQ(BundleFile::decode(BundleFile{"empty", {}}.encode()), (BundleFile{"empty", {}}));
}

TEST(BundleFileTest, RefusesBytesThatAreNoBundleFile) {
    const Bytes good = sample().encode();
    // Header: magic 8, version 2, name length 2 + "main" 4, count 4.
    constexpr std::size_t kCountAt = 8 + 2 + 2 + 4;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    // The cut in the index keeps 16 + 6 = 22 bytes: the header, the count and the first entry's
    // name length, but nothing of the name itself.
    const std::vector<Case> cases = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"wrong magic", [](Bytes& b) { b[0] = 'X'; }},
        {"unknown version", [](Bytes& b) { b[8] = 9; }},
        {"cut in the index", [](Bytes& b) { b.resize(kCountAt + 6); }},
        {"cut in the data", [](Bytes& b) { b.pop_back(); }},
        {"bytes after the data", [](Bytes& b) { b.push_back(0); }},
        {"huge entry count", [](Bytes& b) { putU32(b, kCountAt, 0xFFFFFFFFu); }},
        {"entry longer than the file", [](Bytes& b) {
             // The first entry's length field follows its name and type.
             const std::size_t at = kCountAt + 4 + 2 + 31 + 2 + 9;
             // The offset is 16 + 4 + 2 + 31 + 2 + 9 = 64. The length written there goes far
             // beyond the bytes that follow.
             putU32(b, at, 0x7FFFFFFFu);
         }},
        {"empty bundle name", [](Bytes& b) {
             // Byte 10 is the low byte of the name length, and the high byte is already 0 for a
             // length of 4. Erasing the four name bytes as well keeps the rest of the layout
             // intact, so the empty name is the only fault.
             b[10] = 0;
             b.erase(b.begin() + 12, b.begin() + 16);
         }},
        {"name not UTF-8", [](Bytes& b) { b[12] = 0xFF; }},
    };
    for (const auto& c : cases) {
        // Each case damages a fresh copy, so the faults do not add up.
        Bytes bytes = good;
        c.damage(bytes);
        EXPECT_THROW((void)BundleFile::decode(bytes), BundleFormatError) << c.what;
    }
}

TEST(BundleFileTest, RefusesToWriteWhatItCouldNotRead) {
    EXPECT_THROW((void)(BundleFile{"", {}}.encode()), BundleFormatError);
    EXPECT_THROW((void)(BundleFile{"b", {{"a", "TextAsset", {}}, {"a", "TextAsset", {}}}}.encode()), BundleFormatError);
    EXPECT_THROW((void)(BundleFile{"b", {{std::string(1025, 'a'), "TextAsset", {}}}}.encode()), BundleFormatError);
    EXPECT_THROW((void)(BundleFile{"b", {{"a", "", {}}}}.encode()), BundleFormatError);
}

TEST(Hash128Test, ParsesAndPrintsThirtyTwoHexDigits) {
    // The upper-case half parses to the same value as the lower-case one, and printing gives lower
    // case for both.
    const std::string text = "0123456789abcdef0123456789ABCDEF";
    const Hash128 hash = Hash128::parse(text);
    EXPECT_TRUE(hash.isValid());
    EXPECT_EQ(hash.toString(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(hash, Hash128(0x0123456789abcdefULL, 0x0123456789abcdefULL));
    // Empty, too short, a digit outside hex, and 33 digits. Parsing does not throw on these but
    // returns an invalid hash.
    for (const char* bad : {"", "0123", "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef0"})
        EXPECT_FALSE(Hash128::parse(bad).isValid()) << bad;
    EXPECT_FALSE(Hash128::parse("00000000000000000000000000000000").isValid());

    const Bytes a = {1, 2, 3};
    const Bytes b = {1, 2, 4};
    EXPECT_EQ(Hash128::compute(a), Hash128::compute(a));
    EXPECT_NE(Hash128::compute(a), Hash128::compute(b));
    EXPECT_TRUE(Hash128::compute({}).isValid());
}

TEST(Hash128Test, ComputeIsTheFirstHalfOfTheSha256) {
    struct Case {
        std::string bytes;
        const char* hash;
    };
    // A SHA-256 has 32 bytes, so its first half prints as 32 hex digits. The inputs cover no data,
    // less than one 64-byte block, and exactly 15625 full blocks, where the padding needs a block
    // of its own.
    const std::vector<Case> cases = {
        {"", "e3b0c44298fc1c149afbf4c8996fb924"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67"},
    };
    for (const Case& c : cases) {
        const Bytes bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(Hash128::compute(bytes).toString(), c.hash) << c.bytes.size() << " bytes";
    }
}

}  // namespace
