#pragma once

#include "game/services/shop/items/IAPItemUI.h"

namespace Brask::Quarvel {

// A mission aid: its picture is its button (the buy button's keys are
// mounted under "icon" too), "icon" "cost" the row's cost, then the
// store's price once the store is ready.
class MissionAidIAPItemUI final : public IAPItemUI {
public:
    using IAPItemUI::IAPItemUI;

    void SetContent() override;
    void OnIAPInitialized() override;
    // A subscription row shows while the player does not subscribe to it;
    // any other row until its first purchase.
    void Refresh();

protected:
    void mount(const std::shared_ptr<IAPItemUI>& self) override;
};

}  // namespace Brask::Quarvel
