#pragma once

#include <cstdint>

#include "game/devtools/DebugButtonController.h"

namespace Brask::Quarvel {

// The developers' panel: money, every character, the bars off and on, a
// jump to an invasion, and switching itself off. Main thread only.
class DevsDebugButtonController final : public DebugButtonController {
public:
    // The invasion score "To Invasion" sets.
    std::uint8_t invasionId = 1;

protected:
    void buildButtons() override;
};

}  // namespace Brask::Quarvel
