#pragma once

#include <memory>
#include <string>

#include "framework/ui/element/PopupPanelElement.h"

namespace Brask::Quarvel {

// The small wait popup ("loading_popup_panel"): "message", the wait text.
// It leaves the back key alone; closing it undoes nothing.
class LoadingPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};

public:
    static constexpr const char* messageLabel = "message";

    explicit LoadingPopupUIPanel(Token) { set(messageLabel, std::string()); }

    [[nodiscard]] static const std::shared_ptr<LoadingPopupUIPanel>& instance();
    static void resetForTests();

    // "message" := the key's text; shows the popup, which the caller hides.
    void inquire(const std::string& messageKey);
    void cleanUp() override {}
};

}  // namespace Brask::Quarvel
