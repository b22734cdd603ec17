#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace LumHost::data {

// SHA-256 digests of files, and the Base64 text they are kept as in the
// device preferences.
struct FileDigest {
    FileDigest() = delete;

    using Digest = std::vector<std::uint8_t>;

    static constexpr std::size_t size = 32;

    // The digest of the file's bytes, read in pieces straight from the file
    // (nothing is copied to disk). Throws LumException when the file cannot
    // be read.
    [[nodiscard]] static Digest ofFile(const std::filesystem::path& file);

    // The padded standard Base64 text of bytes.
    [[nodiscard]] static std::string toBase64(std::span<const std::uint8_t> bytes);
    // The bytes of a Base64 text; none when the text is not Base64.
    [[nodiscard]] static std::optional<Digest> fromBase64(std::string_view text);
};

}  // namespace LumHost::data
