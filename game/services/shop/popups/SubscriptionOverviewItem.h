#pragma once

#include <memory>

#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"
#include "game/shell/data/rows/IapInfo.h"

namespace Brask::Quarvel {

// One held subscription of the overview: "icon", "name", "date" (its end,
// local short date) and "description".
class SubscriptionOverviewItem final : public LumHost::UI::UIElement {
public:
    [[nodiscard]] static std::shared_ptr<SubscriptionOverviewItem> create(const IapInfo& info);

private:
    std::shared_ptr<LumHost::UI::SpriteElement> icon_ = LumHost::UI::SpriteElement::create();
};

}  // namespace Brask::Quarvel
