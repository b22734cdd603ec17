#include "game/profile/save/SaveContainer.h"

#include <zlib.h>

#include <array>
#include <limits>
#include <memory>

#include "platform/serialization/Utf8.h"

namespace Brask::Quarvel {
namespace {

constexpr int gzipWindowBits = 15 + 16;  // zlib's marker for a gzip wrapper
constexpr std::size_t chunkSize = 64 * 1024;

void appendInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void appendUtf16(std::vector<std::uint8_t>& out, std::u16string_view units) {
    for (const char16_t unit : units) {
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
}

std::u16string toUtf16(const std::string& text) {
    if (!Platform::Nrbf::validUtf8(text)) throw std::invalid_argument("Save entry name is not UTF-8");
    std::u16string units;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = Platform::Nrbf::nextCodePoint(text, pos);
        if (cp >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return units;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string fromUtf16(std::span<const std::uint8_t> bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t unit = static_cast<char32_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            const auto low = static_cast<char32_t>(bytes[i + 2] | (bytes[i + 3] << 8));
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (unit >= 0xD800 && unit < 0xE000) unit = 0xFFFD;  // lone surrogate
        appendUtf8(out, unit);
    }
    return out;
}

struct InflateStream {
    z_stream z{};
    InflateStream() {
        if (inflateInit2(&z, gzipWindowBits) != Z_OK) throw SaveCorruptError("Cannot start decompression");
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    ~InflateStream() { inflateEnd(&z); }
};

struct DeflateStream {
    z_stream z{};
    DeflateStream() {
        if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("Cannot start compression");
    }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;
    ~DeflateStream() { deflateEnd(&z); }
};

std::vector<std::uint8_t> gunzip(std::span<const std::uint8_t> bytes) {
    InflateStream stream;
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, chunkSize> chunk{};
    stream.z.next_in = const_cast<Bytef*>(bytes.data());  // zlib does not write through next_in
    stream.z.avail_in = static_cast<uInt>(bytes.size());
    if (bytes.size() > std::numeric_limits<uInt>::max()) throw SaveCorruptError("Save file too large");
    int result = Z_OK;
    do {
        stream.z.next_out = chunk.data();
        stream.z.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream.z, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) throw SaveCorruptError("Save file is not a valid gzip stream");
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.z.avail_out));
        if (result == Z_OK && stream.z.avail_in == 0 && stream.z.avail_out != 0)
            throw SaveCorruptError("Save file ends inside the gzip stream");
    } while (result != Z_STREAM_END);
    return out;
}

class EntryReader {
public:
    explicit EntryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] std::size_t left() const noexcept { return bytes_.size() - pos_; }

    std::int32_t int32() {
        const auto part = take(4);
        const std::uint32_t bits = part[0] | (part[1] << 8) | (part[2] << 16) | (static_cast<std::uint32_t>(part[3]) << 24);
        return static_cast<std::int32_t>(bits);
    }

    // A length is checked against what is left, so a bad one is never allocated.
    std::span<const std::uint8_t> take(std::size_t count) {
        if (count > left()) throw SaveCorruptError("Save entry runs past the end of the file");
        const auto part = bytes_.subspan(pos_, count);
        pos_ += count;
        return part;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

std::size_t checkedLength(std::int32_t length) {
    if (length < 0) throw SaveCorruptError("Save entry has a negative length");
    return static_cast<std::size_t>(length);
}

}  // namespace

std::vector<std::uint8_t> encodeSaveContainer(std::span<const SaveEntry> entries) {
    std::vector<std::uint8_t> raw;
    for (const SaveEntry& entry : entries) {
        const std::u16string name = toUtf16(entry.name);
        appendInt32(raw, static_cast<std::int32_t>(name.size()));
        appendUtf16(raw, name);
        appendInt32(raw, static_cast<std::int32_t>(entry.payload.size()));
        raw.insert(raw.end(), entry.payload.begin(), entry.payload.end());
    }
    DeflateStream stream;
    std::vector<std::uint8_t> out(deflateBound(&stream.z, static_cast<uLong>(raw.size())));
    stream.z.next_in = raw.data();
    stream.z.avail_in = static_cast<uInt>(raw.size());
    stream.z.next_out = out.data();
    stream.z.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream.z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("Cannot compress the save");
    out.resize(out.size() - stream.z.avail_out);
    return out;
}

std::vector<SaveEntry> decodeSaveContainer(std::span<const std::uint8_t> bytes) {
    const std::vector<std::uint8_t> raw = gunzip(bytes);
    EntryReader reader(raw);
    std::vector<SaveEntry> entries;
    while (reader.left() >= 4) {
        const std::size_t units = checkedLength(reader.int32());
        if (units > reader.left() / 2) throw SaveCorruptError("Save entry name runs past the end of the file");
        SaveEntry entry;
        entry.name = fromUtf16(reader.take(units * 2));
        const auto payload = reader.take(checkedLength(reader.int32()));
        entry.payload.assign(payload.begin(), payload.end());
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace Brask::Quarvel
