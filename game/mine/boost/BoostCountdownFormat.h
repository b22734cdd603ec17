#pragma once

#include <string>

#include "framework/ui/timer/CountdownTimer.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

// The countdown format of a boost's time left: "DdHh" with a day or more,
// "HhMm" with an hour or more, "MmSs" with a minute or more, else "Ss".
[[nodiscard]] std::string boostCountdownFormat(const Platform::TimeSpan& left);

// `boostCountdownFormat` as a countdown's formatter.
[[nodiscard]] LumHost::UI::CountdownTimer::Formatter boostCountdownFormatter();

}  // namespace Brask::Quarvel
