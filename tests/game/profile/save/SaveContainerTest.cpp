/*
 * Pins the byte layout of a save container and how it reacts to damaged data, then the editing of
 * a layout in memory. A container is one gzip stream over entries, each a length-prefixed UTF-16
 * name followed by a length-prefixed payload. gzipRaw and gunzipRaw go through zlib directly, so
 * the tests can feed in layouts the encoder would not write and look at its output without its own
 * decoder. SaveContainerLayout collects entries uncompressed, and entriesOf compresses and decodes
 * them to compare the result.
 */
#include "game/profile/save/SaveContainer.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace Brask::Quarvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes gzipRaw(const Bytes& raw) {
    // The 31 is zlib's largest window of 15 bits plus 16, which selects the gzip wrapper.
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // The bound is taken after the init because it depends on those settings. A buffer of that
    // size lets a single deflate call finish the stream.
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
    // Room for 4096 bytes of output; a larger layout would not reach Z_STREAM_END and fails the
    // check below.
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
    // Lengths are four bytes, low byte first. The name length counts UTF-16 units, so Ab gives 2
    // followed by four bytes, and the two UTF-8 bytes C3 A9 become the single unit E9 00. The
    // payload length counts bytes.
    const Bytes expected{0x02, 0, 0, 0, 'A', 0, 'b', 0, 0x03, 0, 0, 0, 0x01, 0x02, 0x03,
                         0x01, 0, 0, 0, 0xE9, 0, 0, 0, 0, 0};
    const Bytes container = encodeSaveContainer(entries);
    // A gzip stream has at least a 10-byte header and an 8-byte trailer.
    ASSERT_GE(container.size(), 18U);
    EXPECT_EQ(container[0], 0x1F);  // one gzip stream
    EXPECT_EQ(container[1], 0x8B);
    EXPECT_EQ(gunzipRaw(container), expected);
    EXPECT_EQ(decodeSaveContainer(container), entries);
}

TEST(SaveContainer, TrailingBytesShorterThanALengthEndTheReadCleanly) {
    const Bytes entry{0x01, 0, 0, 0, 'x', 0, 0x01, 0, 0, 0, 0x07};
    // Zero to three stray bytes cannot hold a four-byte length and are ignored. Four would be read
    // as the next name's length.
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
    // The last eight bytes are the CRC and then the length, four each, so the sixth from the end
    // lies in the CRC.
    badCrc[badCrc.size() - 6] ^= 0xFF;
    const Bytes truncated(good.begin(), good.end() - 3);
    // FF FF FF FF reads as -1 and FF FF FF 7F as 2147483647. A length has to be compared with the
    // bytes left before memory is reserved for it.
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

std::uint32_t int32At(const Bytes& bytes, std::size_t at) {
    // Low byte first. The top byte is widened to unsigned before the shift, since as an int a
    // value from 0x80 up would reach the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

TEST(SaveContainer, TheStreamEndsInTheCrcAndLengthOfTheLayoutAsZlibChecksThem) {
    Bytes payload(100000);
    // The pattern repeats every 251 bytes, so it compresses well enough for the half-size check
    // below.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 7 % 251);
    SaveContainerLayout layout;
    layout.add("big", payload);
    const Bytes raw(layout.bytes().begin(), layout.bytes().end());
    const Bytes container = compressSaveContainer(raw);
    ASSERT_GE(container.size(), 18U);
    EXPECT_EQ(container[2], 8);  // deflate
    EXPECT_EQ(int32At(container, container.size() - 8), crc32(0, raw.data(), static_cast<uInt>(raw.size())));
    // Both trailer fields describe the uncompressed layout: 4 bytes of length, 6 for the name big,
    // 4 more of length and 100000 of payload make 100014.
    EXPECT_EQ(int32At(container, container.size() - 4), raw.size());
    EXPECT_LT(container.size(), raw.size() / 2);
    EXPECT_EQ(decodeSaveContainer(container), (std::vector<SaveEntry>{{"big", payload}}));
}

// The entries a layout holds, read back through the container.
std::vector<SaveEntry> entriesOf(const SaveContainerLayout& layout) {
    return decodeSaveContainer(compressSaveContainer(layout.bytes()));
}

SaveContainerLayout::Encode bytesOf(Bytes payload) {
    // Appends to out without touching what it already holds, as an encoder writing into a shared
    // buffer must. The payload is captured by copy, so the encoder may outlive the argument.
    return [payload](Bytes& out) { out.insert(out.end(), payload.begin(), payload.end()); };
}

TEST(SaveContainerLayout, SetReplacesAnEntryInItsPlaceAddKeepsBoth) {
    struct Case {
        const char* label;
        const char* name;
        Bytes payload;
        std::vector<SaveEntry> expected;
    };
    const std::vector<Case> cases{
        {"first, longer", "a", {9, 9, 9, 9}, {{"a", {9, 9, 9, 9}}, {"bb", {2, 2}}, {"c", {3}}}},
        {"middle, shorter", "bb", {}, {{"a", {1}}, {"bb", {}}, {"c", {3}}}},
        {"last", "c", {7, 7}, {{"a", {1}}, {"bb", {2, 2}}, {"c", {7, 7}}}},
        {"new", "d", {4}, {{"a", {1}}, {"bb", {2, 2}}, {"c", {3}}, {"d", {4}}}},
    };
    for (const Case& c : cases) {
        SaveContainerLayout layout;
        layout.add("a", Bytes{1});
        // A set for a name not yet present adds it at the end, like add.
        layout.set("bb", bytesOf({2, 2}));
        layout.add("c", Bytes{3});
        // In the first case the payload of a grows from one byte to four, which moves bb and c
        // three bytes back.
        layout.set(c.name, bytesOf(c.payload));
        EXPECT_EQ(entriesOf(layout), c.expected) << c.label;
        layout.set("c", bytesOf({5}));  // offsets after the replacement still hold
        // c keeps index 2 in each case, even when d was added after it.
        EXPECT_EQ(entriesOf(layout).at(2), (SaveEntry{"c", {5}})) << c.label;
    }
    SaveContainerLayout twice;
    twice.add("a", Bytes{1});
    twice.add("a", Bytes{2});
    EXPECT_EQ(entriesOf(twice), (std::vector<SaveEntry>{{"a", {1}}, {"a", {2}}}));
}

TEST(SaveContainerLayout, AFailedWriteLeavesTheLayoutAsItWas) {
    SaveContainerLayout layout;
    layout.add("a", Bytes{1});
    const Bytes before(layout.bytes().begin(), layout.bytes().end());
    const auto failing = [](Bytes& out) {
        // One byte goes out before the throw, so the layout has to take back partial output and
        // not just skip the entry.
        out.push_back(9);
        throw std::runtime_error("encoder failed");
    };
    EXPECT_THROW(layout.set("a", failing), std::runtime_error);
    EXPECT_THROW(layout.add("b", failing), std::runtime_error);
    // FF never occurs in valid UTF-8, so the name cannot be converted to UTF-16.
    EXPECT_THROW(layout.add("\xFF", Bytes{1}), std::invalid_argument);
    EXPECT_EQ(Bytes(layout.bytes().begin(), layout.bytes().end()), before);
    EXPECT_EQ(entriesOf(layout), (std::vector<SaveEntry>{{"a", {1}}}));
}

TEST(SaveContainerLayout, StartsEmptyInAReleasedBuffer) {
    SaveContainerLayout first;
    first.add("a", Bytes(1000, 1));
    Bytes buffer = first.release();
    EXPECT_TRUE(first.empty());
    // The buffer still holds the first layout's bytes when it is handed over; the new layout must
    // drop them, or its first entry would follow old data.
    SaveContainerLayout second(std::move(buffer));
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(second.bytes().empty());
    second.add("b", Bytes{2});
    EXPECT_EQ(entriesOf(second), (std::vector<SaveEntry>{{"b", {2}}}));
}

}  // namespace
}  // namespace Brask::Quarvel
