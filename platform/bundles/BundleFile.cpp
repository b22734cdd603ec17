/*
 * Turns a bundle into one byte string and back. The layout is magic, version, bundle name, entry
 * count, an index of name, type and data length per entry, then the contents in the same order;
 * numbers are little-endian and texts carry a two-byte length. encode() and decode() share
 * checkText() and the size limits, so that they refuse the same names. Writer and Reader do the
 * byte work, and Reader's take() is the one place that moves the read position.
 */
#include "platform/bundles/BundleFile.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "platform/serialization/Utf8.h"

namespace Platform {

namespace {

// The limit counts bytes, not characters: letters that take two bytes in UTF-8 fit 32 times into a
// type tag of 64.
void checkText(std::string_view what, std::string_view text, std::size_t maxLength) {
    if (text.empty()) throw BundleFormatError("bundle file: empty " + std::string(what));
    if (text.size() > maxLength)
        throw BundleFormatError("bundle file: " + std::string(what) + " longer than " + std::to_string(maxLength) +
                                " bytes");
    if (!Nrbf::validUtf8(text)) throw BundleFormatError("bundle file: " + std::string(what) + " is not UTF-8");
}

class Writer {
public:
    void u16(std::size_t value) { little(value, 2); }
    void u32(std::size_t value) { little(value, 4); }
    // Writes the length in 16 bits without a check of its own; encode() first limits names to 1024
    // bytes and types to 64.
    void text16(std::string_view text) {
        u16(text.size());
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    void raw(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    [[nodiscard]] std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    void little(std::size_t value, int width) {
        // Lowest byte first: 258 in two bytes becomes 2, 1. Higher bytes of the value are dropped,
        // so callers must check the range before.
        for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    std::vector<std::uint8_t> bytes_;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] std::size_t left() const noexcept { return bytes_.size() - pos_; }
    [[nodiscard]] std::uint16_t u16() { return static_cast<std::uint16_t>(little(2)); }
    [[nodiscard]] std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    [[nodiscard]] std::string text16(std::string_view what, std::size_t maxLength) {
        const std::size_t length = u16();
        if (length > maxLength)
            throw BundleFormatError("bundle file: " + std::string(what) + " longer than " +
                                    std::to_string(maxLength) + " bytes");
        const auto piece = take(length, what);
        std::string text(piece.begin(), piece.end());
        checkText(what, text, maxLength);
        return text;
    }
    [[nodiscard]] std::span<const std::uint8_t> take(std::size_t length, std::string_view what) {
        // Compared with what is left rather than as pos_ + length, a sum that a huge length could
        // wrap around. This keeps pos_ within the buffer, so left() cannot go below zero.
        if (length > left())
            throw BundleFormatError("bundle file: " + std::string(what) + " runs past the end of the file");
        const auto piece = bytes_.subspan(pos_, length);
        pos_ += length;
        return piece;
    }

private:
    std::uint64_t little(int width) {
        const auto piece = take(static_cast<std::size_t>(width), "header");
        std::uint64_t value = 0;
        // Starts from the last byte: the bytes 2, 1 give first 1, then 1 * 256 + 2 = 258.
        for (int i = width - 1; i >= 0; --i) value = (value << 8) | piece[static_cast<std::size_t>(i)];
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Each index entry takes at least its three length fields and one byte of
// name and type.
constexpr std::size_t kMinIndexEntry = 2 + 1 + 2 + 1 + 4;

}  // namespace

std::vector<std::uint8_t> BundleFile::encode() const {
    checkText("bundle name", name, kMaxNameLength);
    if (entries.size() > kMaxEntries)
        throw BundleFormatError("bundle file: more than " + std::to_string(kMaxEntries) + " entries");
    std::unordered_set<std::string_view> seen;
    Writer out;
    out.raw(std::span(reinterpret_cast<const std::uint8_t*>(kMagic.data()), kMagic.size()));
    out.u16(kFormatVersion);
    out.text16(name);
    out.u32(entries.size());
    for (const auto& entry : entries) {
        checkText("asset name", entry.name, kMaxNameLength);
        checkText("asset type", entry.type, kMaxTypeLength);
        if (!seen.insert(entry.name).second) throw BundleFormatError("bundle file: repeated asset " + entry.name);
        // The length field has 32 bits, so a larger size would be cut off.
        if (entry.data.size() > std::numeric_limits<std::uint32_t>::max())
            throw BundleFormatError("bundle file: asset " + entry.name + " is larger than 4 GiB");
        out.text16(entry.name);
        out.text16(entry.type);
        out.u32(entry.data.size());
    }
    for (const auto& entry : entries) out.raw(entry.data);
    return out.take();
}

BundleFile BundleFile::decode(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    const auto magic = in.take(kMagic.size(), "magic");
    if (!std::equal(magic.begin(), magic.end(), kMagic.begin())) throw BundleFormatError("bundle file: no bundle magic");
    if (const auto version = in.u16(); version != kFormatVersion)
        throw BundleFormatError("bundle file: unknown format version " + std::to_string(version));
    BundleFile file;
    file.name = in.text16("bundle name", kMaxNameLength);
    const std::size_t count = in.u32();
    // Bounds the allocations below by the real file size: with 35 bytes left and at least 10 per
    // entry, a count of 4 is refused, since 35 / 10 gives 3.
    if (count > kMaxEntries || count > in.left() / kMinIndexEntry)
        throw BundleFormatError("bundle file: entry count " + std::to_string(count) + " exceeds the file");
    file.entries.resize(count);
    std::vector<std::size_t> lengths(count);
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < count; ++i) {
        auto& entry = file.entries[i];
        entry.name = in.text16("asset name", kMaxNameLength);
        entry.type = in.text16("asset type", kMaxTypeLength);
        lengths[i] = in.u32();
        if (!seen.insert(entry.name).second) throw BundleFormatError("bundle file: repeated asset " + entry.name);
    }
    // Contents start after the whole index, so the lengths are kept until here; take() checks each
    // against the bytes left before anything is copied.
    for (std::size_t i = 0; i < count; ++i) {
        const auto data = in.take(lengths[i], "asset data");
        file.entries[i].data.assign(data.begin(), data.end());
    }
    if (in.left() != 0) throw BundleFormatError("bundle file: " + std::to_string(in.left()) + " bytes after the last asset");
    return file;
}

}  // namespace Platform
