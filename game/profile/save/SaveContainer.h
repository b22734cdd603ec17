#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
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

// The whole container: one gzip stream of entries, each laid out as
// name length (int32 LE, UTF-16 code units), name (UTF-16 LE), payload
// length (int32 LE), payload. Throws std::invalid_argument for a name that
// is not valid UTF-8.
[[nodiscard]] std::vector<std::uint8_t> encodeSaveContainer(std::span<const SaveEntry> entries);

// The entries of a container in file order. The read stops cleanly when
// fewer than 4 bytes are left for a further name length. Throws
// SaveCorruptError for anything else that does not read.
[[nodiscard]] std::vector<SaveEntry> decodeSaveContainer(std::span<const std::uint8_t> bytes);

}  // namespace Brask::Quarvel
