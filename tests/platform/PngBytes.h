/*
 * Builds a whole PNG in memory for tests. Colours become unfiltered rows of bytes, the rows are
 * wrapped in a zlib stream, and the chunk writer adds length, type and checksum around each part.
 * The order of the chunks is fixed by the format: IHDR first, IEND last.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace PlatformTest {

// A PNG of RGBA pixels (rows from the top) with stored, uncompressed
// deflate blocks: enough to feed the decoder without an encoder library.
inline std::vector<std::uint8_t> pngBytes(int width, int height, const std::vector<Platform::Color>& pixels) {
    const auto crc32 = [](const std::vector<std::uint8_t>& data, std::size_t from) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = from; i < data.size(); ++i) {
            crc ^= data[i];
            // The bracket 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so
            // the polynomial is mixed in only for a set bit, without a branch.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    const auto put32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
        // Highest byte first, as PNG wants its numbers and zlib its checksum.
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        put32(png, static_cast<std::uint32_t>(data.size()));
        // The checksum covers type and data but not the length, so these two are joined apart from
        // it.
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        png.insert(png.end(), body.begin(), body.end());
        put32(png, crc32(body, 0));
    };
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
    chunk("IHDR", header);

    std::vector<std::uint8_t> raw;
    // With no pixels the rows are left out although the header still states the size. Otherwise
    // pixels must hold at least width * height entries.
    for (int y = 0; y < height && !pixels.empty(); ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < width; ++x) {
            const Platform::Color c = pixels[static_cast<std::size_t>(y * width + x)];
            // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Components must lie in 0
            // to 1 to fit the byte.
            for (const float f : {c.r, c.g, c.b, c.a}) raw.push_back(static_cast<std::uint8_t>(f * 255.0f + 0.5f));
        }
    }
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t at = 0;
    // A stored block has a 16-bit length, so 70000 bytes become a block of 65535 with flag 0 and a
    // last one of 4465 with flag 1. The loop tests at its end so that empty data still gets its
    // one final block.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        // Length, then its complement, both low byte first, unlike the numbers written by put32.
        z.push_back(static_cast<std::uint8_t>(n & 0xFF));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 over the uncompressed bytes, which closes the zlib stream.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    put32(z, (b << 16) | a);
    chunk("IDAT", z);
    chunk("IEND", {});
    return png;
}

}  // namespace PlatformTest
