#pragma once

#include <string>

#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

// The countdown format of a long timer by its largest field: "DdHhMmSs"
// with a day or more left (the hours field alone would drop whole days),
// "HhMmSs" with an hour, "MmSs" with a minute, else "Ss".
[[nodiscard]] std::string countdownFormatWithDays(const Platform::TimeSpan& remaining);

}  // namespace Brask::Quarvel
