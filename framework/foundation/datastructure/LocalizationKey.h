#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/foundation/concurrent/Function.h"

namespace LumEngine::datastructure {

// A localization key, turned into the player's text by one look-up shared by
// all keys: the identity until the game installs its own. Table rows store it
// as a record with the one member `key`; the look-up is never stored.
struct LocalizationKey {
    static constexpr std::string_view fullName = "LumEngine.datastructure.LocalizationKey";

    using GetFunction = concurrent::Function<std::string, std::string>;

    std::string key;

    LocalizationKey() = default;
    explicit LocalizationKey(std::string key_) : key(std::move(key_)) {}

    // The shared look-up applied to `key`; an empty key is passed on unchanged.
    // Its errors reach the caller.
    [[nodiscard]] std::string localized() const;

    // Replaces the look-up of every key; the last call wins. An empty function
    // puts the identity back. Main thread only, like every `localized`.
    static void setGetFunction(GetFunction fn);

    [[nodiscard]] friend bool operator==(const LocalizationKey&, const LocalizationKey&) = default;

    // The hash of `key`.
    [[nodiscard]] std::int32_t hashCode() const noexcept;
};

}  // namespace LumEngine::datastructure

template <>
struct std::hash<LumEngine::datastructure::LocalizationKey> {
    std::size_t operator()(const LumEngine::datastructure::LocalizationKey& k) const noexcept {
        return static_cast<std::uint32_t>(k.hashCode());
    }
};
