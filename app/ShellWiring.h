#pragma once

#include <memory>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/UIPanelElement.h"
#include "game/shell/currency/CurrencyUI.h"

namespace Tolvenar {

// The shell's screens wired to the profile: the top bar's money (a stand-in
// for the top bar's screen: the active soft currency and the hard currency in
// money text), the menu bars shown and hidden with the mine's screens, the
// soft-currency text the power-saving screen shows, the gallery following
// the inventory's collection, and the red-dot flags and tutorial progress the
// inventory and the start-up read. One at a time; the seams go back to their
// defaults when it goes. Main thread only.
class ShellWiring {
public:
    ShellWiring();
    ~ShellWiring();
    ShellWiring(const ShellWiring&) = delete;
    ShellWiring& operator=(const ShellWiring&) = delete;

    // The top bar's model ("top_bar_ui_panel"): "softCurrency" and "hardCurrency".
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIPanelElement>& topBar() const noexcept { return topBar_; }

private:
    void showMoney();

    std::shared_ptr<LumHost::UI::UIPanelElement> topBar_ = LumHost::UI::UIPanelElement::create();
    std::shared_ptr<Brask::Quarvel::CurrencyUI> soft_ = Brask::Quarvel::CurrencyUI::create(false);
    std::shared_ptr<Brask::Quarvel::CurrencyUI> hard_ = Brask::Quarvel::CurrencyUI::create(false);
    LumEngine::concurrent::RegistrationPtr currencyReg_;
    LumEngine::concurrent::RegistrationPtr mapReg_;
};

}  // namespace Tolvenar
