#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/shell/data/Rarity.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/uimodel/UISkelModelElement.h"

namespace Brask::Quarvel {

// One tower's block: rarity frames, localized name and greeting, and its
// skeletal model.
class ResultPanel final : public LumHost::UI::UIElement {
public:
    // Mounts the sub-models; the element must live in a shared_ptr.
    [[nodiscard]] static std::shared_ptr<ResultPanel> create();

    void SetTowerInfo(const TowerInfo& tower);
    // The model goes back to its pool.
    void unloadModel() { model_->clearModel(); }

    [[nodiscard]] const std::shared_ptr<UISkelModelElement>& resultModel() const noexcept { return model_; }

private:
    using RarityControl = LumHost::UI::StateControl<Rarity>;

    std::shared_ptr<RarityControl> rarity_ = RarityControl::create();
    std::shared_ptr<RarityControl> glow_ = RarityControl::create();
    std::shared_ptr<RarityControl> title_ = RarityControl::create();
    std::shared_ptr<UISkelModelElement> model_ = UISkelModelElement::create();
};

}  // namespace Brask::Quarvel
