/*
 * Holds a named block of bytes that both factories fill through one constructor and no method
 * changes afterwards. Text is the same bytes copied one for one, with no decoding.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Asset.h"

namespace Platform {

// A text or binary file shipped as a resource: its bytes, also readable as text.
class TextAsset final : public Asset {
    // make_shared needs a public constructor; this private tag, whose explicit constructor also
    // rules out a bare {}, keeps outside callers on the factories.
    struct Key {
        explicit Key() = default;
    };

public:
    TextAsset(Key, std::string name, std::vector<std::uint8_t> bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

    [[nodiscard]] static std::shared_ptr<TextAsset> create(std::string name, std::vector<std::uint8_t> bytes) {
        return std::make_shared<TextAsset>(Key{}, std::move(name), std::move(bytes));
    }
    [[nodiscard]] static std::shared_ptr<TextAsset> fromText(std::string name, const std::string& text) {
        return create(std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const noexcept { return bytes_; }
    // Builds a new string on each call; zero bytes are kept.
    [[nodiscard]] std::string text() const { return {bytes_.begin(), bytes_.end()}; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Platform
