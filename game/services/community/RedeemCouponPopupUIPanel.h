#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/ValueInputElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The coupon popup ("redeem_coupon_popup_panel"): the code typed into
// "InputField", "claimButton" redeems it and "cancel" closes. A package is
// granted only when every reward of it passes the inventory's checks; then
// the popup closes and the received items show. Main thread only.
class RedeemCouponPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<RedeemCouponPopupUIPanel>;

public:
    static constexpr std::int64_t kMinCodeLength = 6;

    explicit RedeemCouponPopupUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<RedeemCouponPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    void OnClaimButtonClicked();
    // Empties the input.
    void cleanUp() override;

    // The message key of a failed redemption, by the phrases its text holds.
    [[nodiscard]] static std::string errorKey(const std::string& errorText);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ValueInputElement>& inputField() const noexcept { return input_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& claimButton() const noexcept { return claim_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelButton() const noexcept { return cancel_; }

private:
    void mount(const std::shared_ptr<RedeemCouponPopupUIPanel>& self);
    void redeemed(const std::vector<std::string>& rewards);
    void failed(const std::exception_ptr& error);

    std::shared_ptr<LumHost::UI::ValueInputElement> input_ = LumHost::UI::ValueInputElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> claim_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    // One redemption at a time: a second tap while one is out does nothing.
    bool pending_ = false;
};

}  // namespace Brask::Quarvel
