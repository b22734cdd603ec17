#pragma once

#include <memory>

#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

// The token shop (mounted under "shop") of the invasion screen. A later part of
// the game builds its content; until then it only takes the screen's calls.
class InvasionShopUI final : public LumHost::UI::UIElement {
public:
    [[nodiscard]] static std::shared_ptr<InvasionShopUI> create() { return std::make_shared<InvasionShopUI>(); }
};

}  // namespace Brask::Quarvel
