#pragma once

#include <string_view>

#include "platform/DateTime.h"

namespace Brask::Quarvel {

// The UTC instant of an ISO 8601 date and time such as
// "2022-10-19T08:30:00Z", "2022-10-19T08:30:00.123Z" or
// "2022-10-19T10:30:00+02:00" (a text without a zone counts as UTC). Throws
// InvalidArgumentException naming the text for anything else.
[[nodiscard]] Platform::DateTime parseIsoUtc(std::string_view text);

}  // namespace Brask::Quarvel
