#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Asset.h"

namespace Platform {

// A font asset: its name and the font file's bytes (nothing is rendered).
class Font final : public Asset {
    struct Key {
        explicit Key() = default;
    };

public:
    Font(Key, std::string name, std::vector<std::uint8_t> data) : Asset(std::move(name)), data_(std::move(data)) {}

    [[nodiscard]] static std::shared_ptr<Font> create(std::string name, std::vector<std::uint8_t> data = {}) {
        return std::make_shared<Font>(Key{}, std::move(name), std::move(data));
    }

    [[nodiscard]] const std::vector<std::uint8_t>& data() const noexcept { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

}  // namespace Platform
