#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/settings/ServiceMode.h"

namespace Brask::Quarvel::Coupon {

// Where the tool posts and with what: the two base addresses of the makers'
// service and the admin credential "/createPackage" wants (never the game's
// token; it lives only in this file, outside the repository).
struct CouponSettings {
    std::string development;
    std::string production;
    std::string adminToken;
};

// Reads {"development": ..., "production": ..., "adminToken": ...}; throws
// InvalidArgumentException naming what is missing or unreadable (never the
// credential).
[[nodiscard]] CouponSettings readSettings(const std::filesystem::path& file);

// A package to create.
struct CouponOrder {
    std::string code;
    bool oneTimeUse = true;
    bool forDevelopment = true;
    // The reward commands, one a line.
    std::string rewardsText;
};

// How a creation ended: the text shown and whether it is a success (green)
// or a failure (red).
struct CouponStatus {
    bool success = false;
    std::string text;
};

// A new random code: a GUID's text.
[[nodiscard]] std::string GeneratioUUID();

// The order's reward lines (the text trimmed, split at line feeds) once the
// code has 6 characters or more and every line is a reward command with an
// integer amount; else the failure to show.
struct CheckedOrder {
    std::vector<std::string> rewards;
    std::optional<CouponStatus> refused;
};
[[nodiscard]] CheckedOrder checkOrder(const CouponOrder& order);

// POSTs one JSON body with the credential in "Authorization" and waits up to
// the time-out; the answer's body, or throws InvalidOperationException with
// the error and the body.
using Post = std::function<std::string(const std::string& url, const std::string& body, const std::string& authorization)>;
[[nodiscard]] std::string curlPost(const std::string& url, const std::string& body, const std::string& authorization);

// The order checked, then "/createPackage" posted to the mode's address.
[[nodiscard]] CouponStatus GenerateCodeClicked(const CouponOrder& order, const CouponSettings& settings,
                                               const Post& post = &curlPost);

}  // namespace Brask::Quarvel::Coupon
