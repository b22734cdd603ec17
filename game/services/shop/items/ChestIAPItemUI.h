#pragma once

#include <memory>

#include "framework/ui/element/ButtonElement.h"
#include "game/services/shop/items/IAPItemUI.h"
#include "game/shell/localization/LocalizationController.h"

namespace Brask::Quarvel {

// A chest: the cost, "content" the row's localized name and the button
// "info" showing the odds of the chest tier the row's item id names.
class ChestIAPItemUI final : public IAPItemUI, public ILocalizationTrigger {
public:
    using IAPItemUI::IAPItemUI;

    void SetContent() override;
    void LocalizeText() override { SetContent(); }
    // The odds popup; an item id that names no tier shows nothing (logged).
    void OnInfoButtonClicked() const;

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& infoButton() const noexcept { return info_; }

protected:
    void mount(const std::shared_ptr<IAPItemUI>& self) override;

private:
    std::shared_ptr<LumHost::UI::ButtonElement> info_ = LumHost::UI::ButtonElement::create();
};

}  // namespace Brask::Quarvel
