#pragma once

#include "game/services/shop/items/IAPItemUI.h"

namespace Brask::Quarvel {

// A tower offered for tokens (the invasion shop's): the cost and the picture.
class TowerIAPItemUI final : public IAPItemUI {
public:
    using IAPItemUI::IAPItemUI;
};

}  // namespace Brask::Quarvel
