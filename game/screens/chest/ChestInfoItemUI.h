#pragma once

#include <memory>

#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/shell/data/rows/ChestInfo.h"

namespace Brask::Quarvel {

// One weapon tier of a chest's odds: "percentage" (the share × 100, a
// float) and the tier's looks "tierState" and "weapon".
class ChestInfoItemUI final : public LumHost::UI::UIElement {
public:
    static constexpr const char* percentageLabel = "percentage";

    // The row's item with its looks mounted.
    [[nodiscard]] static std::shared_ptr<ChestInfoItemUI> create(const ChestInfoRow& row);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<Tier>>& tierState() const noexcept { return tierState_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<Tier>>& weapon() const noexcept { return weapon_; }

private:
    std::shared_ptr<LumHost::UI::StateControl<Tier>> tierState_ = LumHost::UI::StateControl<Tier>::create();
    std::shared_ptr<LumHost::UI::StateControl<Tier>> weapon_ = LumHost::UI::StateControl<Tier>::create();
};

}  // namespace Brask::Quarvel
