/*
 * Turns named entries into one gzip stream and back. For writing, SaveContainerLayout gathers the
 * entries in a single buffer, which compressSaveContainer deflates in one call with libdeflate.
 * For reading, gunzip inflates the stream chunk by chunk with zlib, and decodeSaveContainer walks
 * the result with an EntryReader that checks lengths before using them. Names are UTF-8 in memory
 * and UTF-16 in the stream, so they are converted both ways. The compressor is kept per thread;
 * the other state belongs to one layout or one call.
 */
#include "game/profile/save/SaveContainer.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "platform/serialization/Utf8.h"

namespace Brask::Quarvel {
namespace {

constexpr int gzipWindowBits = 15 + 16;  // zlib's marker for a gzip wrapper
constexpr std::size_t chunkSize = 64 * 1024;
constexpr int compressionLevel = 6;  // zlib's default, which saves were always written at

// Shifting the unsigned form writes the low byte first on any host: 258 becomes 02 01 00 00.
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

// Overwrites four bytes that must already exist; add uses it to fill in a payload length once it
// is known.
void putInt32(std::uint8_t* at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::u16string toUtf16(std::string_view text) {
    // Checked before decoding, so the loop below meets only well-formed text and a bad name fails
    // before the layout is touched.
    if (!Platform::Nrbf::validUtf8(text)) throw std::invalid_argument("Save entry name is not UTF-8");
    std::u16string units;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = Platform::Nrbf::nextCodePoint(text, pos);
        if (cp >= 0x10000) {
            // Code points above 0xFFFF need two units: U+1F600 leaves 0xF600 after the
            // subtraction, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return units;
}

// The limits are what 7, 11 and 16 payload bits can hold. U+20AC takes the three-byte form: E2 82
// AC.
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

// Needs an even number of bytes, as it reads them in pairs; decodeSaveContainer passes units * 2.
// Unpaired surrogates become U+FFFD, so such a name does not encode back to the same units.
std::string fromUtf16(std::span<const std::uint8_t> bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t unit = static_cast<char32_t>(bytes[i] | (bytes[i + 1] << 8));
        // The bound on i + 3 keeps a high surrogate in the last unit from reading past the end. A
        // joined pair is at least 0x10000, so the lone-surrogate test below leaves it alone.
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

// Owns zlib's inflate state, so that it is freed when gunzip throws as well. Not copyable, since
// two copies would end the same state twice.
struct InflateStream {
    z_stream z{};
    InflateStream() {
        if (inflateInit2(&z, gzipWindowBits) != Z_OK) throw SaveCorruptError("Cannot start decompression");
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    ~InflateStream() { inflateEnd(&z); }
};

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const noexcept { libdeflate_free_compressor(compressor); }
};

// One per thread, kept: its tables stay warm from one save to the next.
libdeflate_compressor& compressor() {
    // A libdeflate compressor must not be used by two threads at once, hence thread_local; the
    // deleter frees it when the thread ends.
    thread_local const std::unique_ptr<libdeflate_compressor, CompressorDeleter> made(
        libdeflate_alloc_compressor(compressionLevel));
    if (!made) throw std::runtime_error("Cannot start compression");
    return *made;
}

std::vector<std::uint8_t> gunzip(std::span<const std::uint8_t> bytes) {
    InflateStream stream;
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, chunkSize> chunk{};
    stream.z.next_in = const_cast<Bytef*>(bytes.data());  // zlib does not write through next_in
    stream.z.avail_in = static_cast<uInt>(bytes.size());
    // avail_in has only the width of uInt; this stops a longer input before inflate uses the
    // shortened count.
    if (bytes.size() > std::numeric_limits<uInt>::max()) throw SaveCorruptError("Save file too large");
    int result = Z_OK;
    do {
        stream.z.next_out = chunk.data();
        stream.z.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream.z, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) throw SaveCorruptError("Save file is not a valid gzip stream");
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.z.avail_out));
        // Spare output room with no input left means inflate has nothing more to give, so the
        // stream was cut short. A full chunk may still have output pending and goes round again;
        // if nothing is pending, inflate then reports an error, caught above.
        if (result == Z_OK && stream.z.avail_in == 0 && stream.z.avail_out != 0)
            throw SaveCorruptError("Save file ends inside the gzip stream");
    } while (result != Z_STREAM_END);
    return out;
}

// A cursor over borrowed bytes: the spans it returns point into the caller's buffer, which must
// outlive them. pos_ never passes the end, so left() cannot wrap.
class EntryReader {
public:
    explicit EntryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] std::size_t left() const noexcept { return bytes_.size() - pos_; }

    std::int32_t int32() {
        const auto part = take(4);
        // The top byte is widened to unsigned first, because as an int a value of 0x80 or more
        // shifted by 24 would reach the sign bit.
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

// Must run before the value is used as a size: FF FF FF FF reads as -1, which would turn into a
// huge size_t.
std::size_t checkedLength(std::int32_t length) {
    if (length < 0) throw SaveCorruptError("Save entry has a negative length");
    return static_cast<std::size_t>(length);
}

}  // namespace

// clear() drops the content but keeps the capacity, which is what makes a reused buffer
// worthwhile.
SaveContainerLayout::SaveContainerLayout(Bytes buffer) : bytes_(std::move(buffer)) { bytes_.clear(); }

void SaveContainerLayout::add(std::string_view name, const Encode& encode) {
    const std::u16string units = toUtf16(name);
    const std::size_t start = bytes_.size();
    try {
        appendInt32(bytes_, static_cast<std::int32_t>(units.size()));
        appendUtf16(bytes_, units);
        // Placeholder for the payload length, unknown until encode has run. For name "ab" and a
        // 3-byte payload it sits at offset 8 of the entry, the payload starts at 12, and the entry
        // takes 15 bytes.
        appendInt32(bytes_, 0);
        const std::size_t payloadAt = bytes_.size();
        // encode may make the buffer reallocate, so positions are kept as offsets. It must only
        // append: the bytes before belong to earlier entries.
        encode(bytes_);
        const std::size_t length = bytes_.size() - payloadAt;
        if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::invalid_argument("Save entry too large");
        putInt32(bytes_.data() + payloadAt - 4, static_cast<std::int32_t>(length));
    } catch (...) {
        // Cuts off the half-written entry; its record is added only after success, so entries_
        // needs no undoing.
        bytes_.resize(start);
        throw;
    }
    entries_.push_back({std::string(name), start});
}

// The payload must not point into this layout's own buffer, which may move while it is being
// appended to.
void SaveContainerLayout::add(std::string_view name, std::span<const std::uint8_t> payload) {
    add(name, [payload](Bytes& out) { out.insert(out.end(), payload.begin(), payload.end()); });
}

void SaveContainerLayout::set(std::string_view name, const Encode& encode) {
    const auto same = std::ranges::find(entries_, name, &Placed::name);
    if (same == entries_.end()) {
        add(name, encode);
        return;
    }
    // Rare: the new entry is laid out at the end, then moved into the old one's place.
    const auto index = static_cast<std::size_t>(same - entries_.begin());
    add(name, encode);
    Placed& old = entries_[index];
    const std::size_t start = entries_.back().offset;
    entries_.pop_back();
    const std::size_t oldEnd = index + 1 < entries_.size() ? entries_[index + 1].offset : start;
    const auto at = [this](std::size_t offset) { return bytes_.begin() + static_cast<std::ptrdiff_t>(offset); };
    // Rotating [old, end) puts the new entry first; the old one, then at the end, is dropped.
    std::rotate(at(old.offset), at(start), bytes_.end());
    const std::size_t length = bytes_.size() - start;
    bytes_.erase(at(old.offset + length), at(old.offset + length + (oldEnd - old.offset)));
    const auto shift = static_cast<std::ptrdiff_t>(length) - static_cast<std::ptrdiff_t>(oldEnd - old.offset);
    for (std::size_t later = index + 1; later < entries_.size(); ++later)
        entries_[later].offset = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(entries_[later].offset) + shift);
}

SaveContainerLayout::Bytes SaveContainerLayout::release() noexcept {
    entries_.clear();
    return std::move(bytes_);
}

std::vector<std::uint8_t> compressSaveContainer(std::span<const std::uint8_t> layout) {
    libdeflate_compressor& deflater = compressor();
    // The bound covers the worst case, so one call suffices and the surplus is trimmed afterwards.
    std::vector<std::uint8_t> out(libdeflate_gzip_compress_bound(&deflater, layout.size()));
    const std::size_t written = libdeflate_gzip_compress(&deflater, layout.data(), layout.size(), out.data(), out.size());
    if (written == 0) throw std::runtime_error("Cannot compress the save");
    out.resize(written);
    return out;
}

std::vector<std::uint8_t> encodeSaveContainer(std::span<const SaveEntry> entries) {
    SaveContainerLayout layout;
    for (const SaveEntry& entry : entries) layout.add(entry.name, entry.payload);
    return compressSaveContainer(layout.bytes());
}

std::vector<SaveEntry> decodeSaveContainer(std::span<const std::uint8_t> bytes) {
    // Kept in a local for the whole loop, as the reader's spans point into it; payloads are copied
    // out.
    const std::vector<std::uint8_t> raw = gunzip(bytes);
    EntryReader reader(raw);
    std::vector<SaveEntry> entries;
    while (reader.left() >= 4) {
        const std::size_t units = checkedLength(reader.int32());
        // Dividing what is left avoids overflow in units * 2: with 5 bytes left, at most 2 units
        // fit.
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
