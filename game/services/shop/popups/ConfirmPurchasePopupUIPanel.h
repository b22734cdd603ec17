#pragma once

#include <memory>

#include "framework/foundation/concurrent/Future.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/services/shop/popups/PendingAnswer.h"
#include "game/shell/data/rows/IapInfo.h"
#include "game/shell/uimodel/UISkelModelElement.h"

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
    static constexpr const char* nameLabel = "name";
    static constexpr const char* multiplierLabel = "multiplier";
    static constexpr const char* amountLabel = "amount";
    static constexpr const char* descriptionLabel = "description";
    static constexpr const char* costLabel = "cost";

    explicit ConfirmPurchasePopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<ConfirmPurchasePopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows info; fails at once with "Duplicated Purchase Confirmation
    // Request" while an earlier answer is pending, and with "Forced Clean Up"
    // when the popup is cleaned up before it answers.
    [[nodiscard]] LumEngine::concurrent::Future<bool> inquire(const IapInfo& info);
    // Empties every text and the tower model, then hides.
    void hidePanel() override;
    // Rejects a pending answer with "Forced Clean Up".
    void cleanUp() override;

    [[nodiscard]] bool pending() const noexcept { return promise_.pending(); }

private:
    void mount(const std::shared_ptr<ConfirmPurchasePopupUIPanel>& self);
    void fill(const IapInfo& info);
    void fillCost(const IapInfo& info);
    // Hides, forgets the request, then answers it; nothing without one.
    void answer(bool confirmed);

    std::shared_ptr<LumHost::UI::ButtonElement> backButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> confirmButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::StateControl<IAPRewardType>> state_ = LumHost::UI::StateControl<IAPRewardType>::create();
    std::shared_ptr<LumHost::UI::StateControl<IAPCostType>> cost_ = LumHost::UI::StateControl<IAPCostType>::create();
    std::shared_ptr<LumHost::UI::SpriteElement> image_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> banner_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<UISkelModelElement> tower_ = UISkelModelElement::create();
    PendingAnswer promise_;
};

}  // namespace Brask::Quarvel
