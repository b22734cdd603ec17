/*
 * Keeps an image as one block of RGBA bytes and converts between those bytes and float colours.
 * Creation and decoding apply the same size limits, and the block's length stays width × height ×
 * 4, which the bounds-checked offset shared by the pixel getter and setter relies on. Decoding
 * works in a separate buffer and replaces the pixels and size only after its last check.
 */
#include "platform/Texture2D.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/EngineException.h"

namespace Platform {

namespace {

// The 64-bit parameters keep the product from overflowing. The pixel count is a limit of its own:
// 8192 × 2048 is exactly 16,777,216 and passes, 8192 × 2049 does not.
bool withinLimits(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= Texture2D::kMaxDimension && height <= Texture2D::kMaxDimension &&
           width * height <= Texture2D::kMaxPixels;
}

std::uint8_t channelByte(float channel) {
    // clamp would let NaN through, and lround has no defined result for it. 0.5 becomes 127.5 and
    // is stored as 128.
    const float c = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

}  // namespace

Texture2D::Texture2D(Key, std::string name, int width, int height)
    : Asset(std::move(name)),
      width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

std::shared_ptr<Texture2D> Texture2D::create(int width, int height, std::string name) {
    if (!withinLimits(width, height))
        throw EngineException("A texture must be 1 to " + std::to_string(kMaxDimension) + " pixels a side and at most " +
                              std::to_string(kMaxPixels) + " pixels");
    return std::make_shared<Texture2D>(Key{}, std::move(name), width, height);
}

std::size_t Texture2D::offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw EngineException("Texture coordinates out of bounds");
    // In a texture 4 pixels wide, (1, 2) starts at byte (2 × 4 + 1) × 4 = 36.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

Color Texture2D::getPixel(int x, int y) const {
    const std::size_t at = offset(x, y);
    const auto f = [this, at](std::size_t i) { return static_cast<float>(pixels_[at + i]) / 255.0f; };
    return {f(0), f(1), f(2), f(3)};
}

void Texture2D::setPixel(int x, int y, Color color) {
    const std::size_t at = offset(x, y);
    pixels_[at] = channelByte(color.r);
    pixels_[at + 1] = channelByte(color.g);
    pixels_[at + 2] = channelByte(color.b);
    pixels_[at + 3] = channelByte(color.a);
}

bool Texture2D::loadImage(std::span<const std::uint8_t> bytes) {
    // The decoder takes the length as an int.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header first: an oversized image is refused before any pixel memory is taken.
    if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0 || !withinLimits(width, height))
        return false;
    // The final 4 makes the decoder output RGBA whatever the image holds; channels still receives
    // the image's own count.
    stbi_uc* decoded = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (decoded == nullptr) return false;
    // Frees the decoder's buffer on every way out, including a throw from assign.
    const std::unique_ptr<stbi_uc, void (*)(void*)> owner(decoded, stbi_image_free);
    if (!withinLimits(width, height)) return false;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    pixels_.assign(decoded, decoded + size);
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace Platform
