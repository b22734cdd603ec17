#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/store/InAppStore.h"

// The wire form shared by the HTTP store client and its stand-in.
namespace Platform::Store::protocol {

inline constexpr const char* kSetUp = "/store/setUp";
inline constexpr const char* kPurchase = "/store/purchase";
inline constexpr const char* kPoll = "/store/poll";
inline constexpr const char* kFinish = "/store/finish";
inline constexpr const char* kRestore = "/store/restore";

[[nodiscard]] nlohmann::json toJson(const Transaction& transaction);
[[nodiscard]] nlohmann::json toJson(const Product& product);
// None for anything that is not one, so a bad answer is never half-read.
[[nodiscard]] std::optional<Transaction> transactionFrom(const nlohmann::json& json);
[[nodiscard]] std::optional<Product> productFrom(const nlohmann::json& json);

[[nodiscard]] std::string reasonText(FailureReason reason);
// Unknown texts read as Failed.
[[nodiscard]] FailureReason reasonFrom(const std::string& text);

}  // namespace Platform::Store::protocol
