#pragma once

#include <memory>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateControl.h"
#include "game/services/shop/popups/SubscriptionOverviewItem.h"
#include "game/shell/data/rows/IapInfo.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The subscriptions held ("subscription_overview_popup_panel"): "State"
// is active with one item per held subscription under "Content", else
// inactive; "cancel" closes it. The list follows the profile's purchase
// record (a subscription merely running out shows until its next change).
// Main thread only.
class SubscriptionOverviewPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<SubscriptionOverviewPopupUIPanel>;

public:
    explicit SubscriptionOverviewPopupUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<SubscriptionOverviewPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // The store-paid subscriptions and daily deliveries the profile holds, in file order.
    void UpdateSeq();
    void cleanUp() override {}

    [[nodiscard]] const LumEngine::observable::MutableSeqPtr<IapInfo>& subscripionInfoSeq() const noexcept {
        return subscripionInfoSeq_;
    }
    [[nodiscard]] LumHost::UI::ActiveInactiveState state() const noexcept { return state_->currentState(); }

private:
    void mount(const std::shared_ptr<SubscriptionOverviewPopupUIPanel>& self);

    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::StateControl<LumHost::UI::ActiveInactiveState>> state_ =
        LumHost::UI::StateControl<LumHost::UI::ActiveInactiveState>::create();
    LumEngine::observable::MutableSeqPtr<IapInfo> subscripionInfoSeq_ = LumEngine::observable::MutableSeq<IapInfo>::create();
    std::shared_ptr<LumHost::UI::UISequence<SubscriptionOverviewItem>> subscriptionList_;
    LumEngine::concurrent::RegistrationPtr OnSubscriptionReg;
};

}  // namespace Brask::Quarvel
