#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Brask::Quarvel {

// One named entry of a save: the name and its encoded payload.
struct SaveEntry {
    std::string name;  // UTF-8 here; UTF-16 code units in the container
    std::vector<std::uint8_t> payload;

    friend bool operator==(const SaveEntry&, const SaveEntry&) = default;
};

// A container that cannot be read: bad gzip data or CRC, a truncated entry,
// a negative or oversized length.
class SaveCorruptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The entries of a container laid out in one buffer as the gzip stream holds
// them: name length (int32 LE, UTF-16 code units), name (UTF-16 LE), payload
// length (int32 LE), payload. Payloads are encoded straight into it.
class SaveContainerLayout {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Appends its payload to the buffer it is given.
    using Encode = std::function<void(Bytes&)>;

    SaveContainerLayout() = default;
    // Starts in `buffer`'s memory (its content is dropped), sparing fresh pages.
    explicit SaveContainerLayout(Bytes buffer);

    // Adds entry `name` with the payload `encode` appends, after those before
    // (a container may hold a name twice). Throws std::invalid_argument for a
    // name that is not valid UTF-8 or a payload of 2 GiB or more, and what
    // `encode` throws; the layout is unchanged then.
    void add(std::string_view name, const Encode& encode);
    void add(std::string_view name, std::span<const std::uint8_t> payload);
    // As `add`, but an entry of the same name is replaced in its place.
    void set(std::string_view name, const Encode& encode);

    [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }
    [[nodiscard]] std::span<const std::uint8_t> bytes() const noexcept { return bytes_; }
    // The buffer, for a later layout to start in; the layout is empty afterwards.
    [[nodiscard]] Bytes release() noexcept;

private:
    struct Placed {
        std::string name;
        std::size_t offset;  // of its name length
    };

    Bytes bytes_;
    std::vector<Placed> entries_;
};

// The whole container: the layout as one gzip stream, compressed at the
// default level (6).
[[nodiscard]] std::vector<std::uint8_t> compressSaveContainer(std::span<const std::uint8_t> layout);

// The container of `entries` (see SaveContainerLayout). Throws
// std::invalid_argument for a name that is not valid UTF-8.
[[nodiscard]] std::vector<std::uint8_t> encodeSaveContainer(std::span<const SaveEntry> entries);

// The entries of a container in file order. The read stops cleanly when
// fewer than 4 bytes are left for a further name length. Throws
// SaveCorruptError for anything else that does not read.
[[nodiscard]] std::vector<SaveEntry> decodeSaveContainer(std::span<const std::uint8_t> bytes);

}  // namespace Brask::Quarvel
