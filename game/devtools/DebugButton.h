#pragma once

#include <functional>
#include <string>

namespace Brask::Quarvel {

// One button of a developer panel: its caption and what a tap does.
struct DebugButton {
    std::string functionName;
    std::function<void()> action;
};

}  // namespace Brask::Quarvel
