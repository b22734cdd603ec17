#pragma once

#include <memory>

#include "framework/foundation/concurrent/Future.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "game/shell/data/rows/IapInfo.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The purchase confirmation ("confirmation_purchase_popup_panel"): a
// product row's picture, texts and price; "confirmButton" answers true,
// "backButton" false. One request at a time. Main thread only.
class ConfirmPurchasePopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<ConfirmPurchasePopupUIPanel>;

public:
    explicit ConfirmPurchasePopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<ConfirmPurchasePopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows info; fails at once with "Duplicated Purchase Confirmation
    // Request" while an earlier answer is pending, and with "Forced Clean Up"
    // when the popup is cleaned up before it answers.
    [[nodiscard]] LumEngine::concurrent::Future<bool> inquire(const IapInfo& info);
    // Rejects a pending answer with "Forced Clean Up".
    void cleanUp() override;

private:
    void mount(const std::shared_ptr<ConfirmPurchasePopupUIPanel>& self);
};

}  // namespace Brask::Quarvel
