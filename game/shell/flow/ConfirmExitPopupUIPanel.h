#pragma once

#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"

namespace Brask::Quarvel {

// The quit question ("confirmation_exit_popup_panel"): "yesButton" closes
// the world's idle account, saves and quits the app once the save is done
// (also when it failed); "noButton" and "cancelButton" close the popup. The
// back key closes it too.
class ConfirmExitPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};

public:
    explicit ConfirmExitPopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<ConfirmExitPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    void cleanUp() override {}

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& yesButton() const noexcept { return yes_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& noButton() const noexcept { return no_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelButton() const noexcept { return cancel_; }

private:
    void mount(const std::shared_ptr<ConfirmExitPopupUIPanel>& self);
    static void quitGame();

    std::shared_ptr<LumHost::UI::ButtonElement> yes_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> no_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    LumEngine::concurrent::Procedure<> detachYes_;
    LumEngine::concurrent::Procedure<> detachNo_;
    LumEngine::concurrent::Procedure<> detachCancel_;
};

}  // namespace Brask::Quarvel
