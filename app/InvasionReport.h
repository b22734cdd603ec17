#pragma once

#include <string>
#include <vector>

namespace Tolvenar {

// The invasion event while its screen shows: "wave 1, 0/11 cleared, ends in
// 6d 23h" (the countdown's target in whole days and hours; "starts in"
// before the event, "ended, next look in" after it). Empty on every other
// screen. Main thread only.
struct InvasionReport {
    [[nodiscard]] static std::vector<std::string> event();
};

}  // namespace Tolvenar
