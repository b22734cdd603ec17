/*
 * Hashes files with Nettle's SHA-256 and turns digests into Base64 text and back. All three
 * functions are stateless.
 */
#include "framework/host/data/FileDigest.h"

#include <nettle/base64.h>
#include <nettle/sha2.h>

#include <array>
#include <fstream>

#include "framework/foundation/LumException.h"

namespace LumHost::data {

static_assert(FileDigest::size == SHA256_DIGEST_SIZE);

FileDigest::Digest FileDigest::ofFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LumEngine::LumException("Cannot read " + file.string() + " to hash it");
    sha256_ctx context;
    sha256_init(&context);
    std::array<char, 64 * 1024> piece;
    // The last read usually comes up short and sets the fail flag, yet its bytes still count:
    // 100,000 bytes arrive as 65,536 and then 34,464. An empty file passes once with 0 bytes and
    // gets the digest of empty input.
    while (in) {
        in.read(piece.data(), piece.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        sha256_update(&context, got, reinterpret_cast<const std::uint8_t*>(piece.data()));
    }
    // End of file also ends the loop, so only bad(), a real read error, is treated as a failure.
    if (in.bad()) throw LumEngine::LumException("Cannot read " + file.string() + " to hash it");
    Digest digest(SHA256_DIGEST_SIZE);
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

std::string FileDigest::toBase64(std::span<const std::uint8_t> bytes) {
    // Padding is included: a 32-byte digest becomes 44 characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<FileDigest::Digest> FileDigest::fromBase64(std::string_view text) {
    base64_decode_ctx context;
    base64_decode_init(&context);
    Digest bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t length = bytes.size();
    if (base64_decode_update(&context, &length, bytes.data(), text.size(), text.data()) != 1 ||
        base64_decode_final(&context) != 1) {
        return std::nullopt;
    }
    // The buffer was sized for the longest possible result, 33 bytes for 44 characters, so it is
    // cut to the 32 really decoded.
    bytes.resize(length);
    return bytes;
}

}  // namespace LumHost::data
