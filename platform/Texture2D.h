#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Asset.h"
#include "platform/Color.h"

namespace Platform {

// A texture in 32-bit RGBA, 8 bits a channel, rows from the top. Main thread only.
class Texture2D final : public Asset {
    struct Key {
        explicit Key() = default;
    };

public:
    // Limits on decoded images: each side and the pixel count.
    static constexpr int kMaxDimension = 8192;
    static constexpr std::int64_t kMaxPixels = std::int64_t{16} * 1024 * 1024;

    Texture2D(Key, std::string name, int width, int height);

    // A transparent black texture; throws EngineException for a side below 1
    // or beyond the limits.
    [[nodiscard]] static std::shared_ptr<Texture2D> create(int width, int height, std::string name = "");

    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }
    // width × height × 4 bytes.
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const noexcept { return pixels_; }
    // Throws EngineException outside the texture.
    [[nodiscard]] Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    // Decodes a PNG or JPEG image and takes its size and pixels. On bytes
    // that are no image, or an image beyond the limits, it returns false and
    // leaves the texture as it was.
    [[nodiscard]] bool loadImage(std::span<const std::uint8_t> bytes);

private:
    [[nodiscard]] std::size_t offset(int x, int y) const;

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Platform
