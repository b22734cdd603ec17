#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

// One region's detail (mounted under "region") of the invasion screen. A later part of
// the game builds its content; until then it only takes the screen's calls.
class InvasionRegionUI final : public LumHost::UI::UIElement {
public:
    [[nodiscard]] static std::shared_ptr<InvasionRegionUI> create() { return std::make_shared<InvasionRegionUI>(); }
    // Shows the region of regionIndex; does nothing yet.
    void SetupPanel(std::int32_t /*regionIndex*/) {}
};

}  // namespace Brask::Quarvel
