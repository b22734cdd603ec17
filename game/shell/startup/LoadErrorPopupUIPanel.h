#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"

namespace Brask::Quarvel {

// The message of a failed start-up load ("load_error_popup_panel", a built-in
// panel, so it shows before the bundles load): "message" and "retryButton",
// which closes the popup and runs the step again. The back key cannot close
// it: without the step there is no way on.
class LoadErrorPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};

public:
    static constexpr const char* messageLabel = "message";
    static constexpr const char* messageKey = "Message_ErrorLoadFailed";

    explicit LoadErrorPopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<LoadErrorPopupUIPanel>& instance();
    static void resetForTests();

    // Shows the message; the retry button then runs retry once.
    void offer(std::function<void()> retry);
    void cleanUp() override { retry_ = nullptr; }
    [[nodiscard]] bool blockBackButton() const override { return true; }

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& retryButton() const noexcept { return button_; }

private:
    void runRetry();

    std::function<void()> retry_;
    std::shared_ptr<LumHost::UI::ButtonElement> button_ = LumHost::UI::ButtonElement::create();
    LumEngine::concurrent::Procedure<> detachButton_;
};

}  // namespace Brask::Quarvel
