#include "game/profile/save/SaveContainer.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace Brask::Quarvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes gzipRaw(const Bytes& raw) {
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&z, static_cast<uLong>(raw.size())));
    z.next_in = const_cast<Bytef*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return out;
}

Bytes gunzipRaw(const Bytes& gz) {
    z_stream z{};
    inflateInit2(&z, 31);
    Bytes out(4096);
    z.next_in = const_cast<Bytef*>(gz.data());
    z.avail_in = static_cast<uInt>(gz.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(out.size() - z.avail_out);
    inflateEnd(&z);
    return out;
}

TEST(SaveContainer, EntriesAreLaidOutAsUtf16NamesAndLengthPrefixedPayloads) {
    const std::vector<SaveEntry> entries{{"Ab", {0x01, 0x02, 0x03}}, {"\xC3\xA9", {}}};
    const Bytes expected{0x02, 0, 0, 0, 'A', 0, 'b', 0, 0x03, 0, 0, 0, 0x01, 0x02, 0x03,
                         0x01, 0, 0, 0, 0xE9, 0, 0, 0, 0, 0};
    const Bytes container = encodeSaveContainer(entries);
    ASSERT_GE(container.size(), 18U);
    EXPECT_EQ(container[0], 0x1F);  // one gzip stream
    EXPECT_EQ(container[1], 0x8B);
    EXPECT_EQ(gunzipRaw(container), expected);
    EXPECT_EQ(decodeSaveContainer(container), entries);
}

TEST(SaveContainer, TrailingBytesShorterThanALengthEndTheReadCleanly) {
    const Bytes entry{0x01, 0, 0, 0, 'x', 0, 0x01, 0, 0, 0, 0x07};
    for (std::size_t stray = 0; stray < 4; ++stray) {
        Bytes raw = entry;
        raw.insert(raw.end(), stray, 0xAA);
        const auto entries = decodeSaveContainer(gzipRaw(raw));
        ASSERT_EQ(entries.size(), 1U) << stray;
        EXPECT_EQ(entries[0], (SaveEntry{"x", {0x07}}));
    }
}

TEST(SaveContainer, BadDataIsCorruptionNeverAnAllocation) {
    const Bytes good = encodeSaveContainer(std::vector<SaveEntry>{{"name", {1, 2, 3, 4}}});
    Bytes badCrc = good;
    badCrc[badCrc.size() - 6] ^= 0xFF;
    const Bytes truncated(good.begin(), good.end() - 3);
    const std::vector<std::pair<const char*, Bytes>> cases{
        {"bad crc", badCrc},
        {"truncated gzip", truncated},
        {"not gzip", Bytes{1, 2, 3, 4, 5}},
        {"negative name length", gzipRaw({0xFF, 0xFF, 0xFF, 0xFF})},
        {"oversized name length", gzipRaw({0xFF, 0xFF, 0xFF, 0x7F, 'a', 0})},
        {"negative payload length", gzipRaw({0x01, 0, 0, 0, 'a', 0, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"oversized payload length", gzipRaw({0x01, 0, 0, 0, 'a', 0, 0xFF, 0xFF, 0xFF, 0x7F, 1})},
    };
    for (const auto& [label, bytes] : cases) EXPECT_THROW((void)decodeSaveContainer(bytes), SaveCorruptError) << label;
}

}  // namespace
}  // namespace Brask::Quarvel
