#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/EngineException.h"

namespace Platform {

// Bytes that are no bundle file: a wrong magic or version, a length beyond
// the bytes left, an empty or repeated name, bytes left over.
class BundleFormatError : public EngineException {
public:
    using EngineException::EngineException;
};

// One named asset of a bundle: its full path (as the text manifest lists
// it), its type tag (which asset kind it decodes to) and its raw content.
struct BundleEntry {
    std::string name;
    std::string type;
    std::vector<std::uint8_t> data;

    friend bool operator==(const BundleEntry&, const BundleEntry&) = default;
};

// The packed file of one asset bundle, as the packer writes it (see
// docs/bundles.md): a header with the bundle's name, an index of the entries
// and their contents in index order. Bundle files come from outside, so
// every length is checked before it is used.
struct BundleFile {
    static constexpr std::string_view kMagic = "TVBUNDLE";
    static constexpr std::uint16_t kFormatVersion = 1;
    static constexpr std::size_t kMaxEntries = 65535;
    static constexpr std::size_t kMaxNameLength = 1024;
    static constexpr std::size_t kMaxTypeLength = 64;

    std::string name;
    std::vector<BundleEntry> entries;

    // The file's bytes. Throws BundleFormatError for what `decode` would
    // refuse (an empty or over-long name, too many entries, a repeated name,
    // an entry larger than 4 GiB).
    [[nodiscard]] std::vector<std::uint8_t> encode() const;
    // The bundle file the bytes hold. Throws BundleFormatError.
    [[nodiscard]] static BundleFile decode(std::span<const std::uint8_t> bytes);

    friend bool operator==(const BundleFile&, const BundleFile&) = default;
};

}  // namespace Platform
