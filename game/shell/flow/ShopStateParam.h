#pragma once

#include "framework/host/statemachine/StateParam.h"

namespace Brask::Quarvel {

// How `Quarvel_Shop` opens: the page scrolled to yPos, the normalised
// vertical position (1 the top, 0 the bottom).
struct ShopStateParam final : LumEngine::StateParam {
    explicit ShopStateParam(float y) : yPos(y) {}
    float yPos = 1.0f;
};

}  // namespace Brask::Quarvel
