/*
 * Takes a typed coupon code from the claim button to granted rewards. A tap checks the length and
 * the user id locally, then sends the code through RedeemPackageController behind a loading popup.
 * The answer ends either in failed, which turns the error text into a message, or in redeemed,
 * which has the entire package checked before it grants the first reward. pending_ covers the time
 * from sending to the answer, and mount must have run before the buttons do anything.
 */
#include "game/services/community/RedeemCouponPopupUIPanel.h"

#include <optional>
#include <string_view>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/services/community/RedeemPackageController.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/PanelSingleton.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

// Characters of the code without its surrounding blanks.
std::int64_t trimmedLength(const std::string& text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return 0;
    const auto last = text.find_last_not_of(blanks);
    std::int64_t count = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "é" is the two
    // bytes C3 A9 and counts as 1. Blanks inside the code do count, so " ab cd " gives 5.
    for (auto i = first; i <= last; ++i) count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

void tell(const std::string& key) {
    ConfirmationPopupUIPanel::instance()->tell(key, "OK", ConfirmationAvatar::Quit);
}

}  // namespace

const std::shared_ptr<RedeemCouponPopupUIPanel>& RedeemCouponPopupUIPanel::instance() {
    return PanelSingleton<RedeemCouponPopupUIPanel>::get();
}

void RedeemCouponPopupUIPanel::resetForTests() { PanelSingleton<RedeemCouponPopupUIPanel>::reset(); }

void RedeemCouponPopupUIPanel::mount(const std::shared_ptr<RedeemCouponPopupUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, cancel_, std::string("cancel"));
    (void)attachSubMap(self, claim_, std::string("claimButton"));
    (void)attachSubMap(self, input_, std::string("InputField"));
    // The panel owns the buttons and the buttons keep these handlers; a shared pointer in them
    // would close a cycle and keep the panel alive.
    const std::weak_ptr<RedeemCouponPopupUIPanel> weak = self;
    cancel_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
    claim_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->OnClaimButtonClicked();
    });
}

// The search is case-sensitive and the first phrase found wins, so the order matters for a text
// that holds two of them.
std::string RedeemCouponPopupUIPanel::errorKey(const std::string& errorText) {
    if (errorText.find("Internal server error") != std::string::npos) return "Message_ServerErrorInternalError";
    if (errorText.find("Already claimed") != std::string::npos) return "Message_ErrorRedeemCodeUsed";
    if (errorText.find("Invalid redeemCode") != std::string::npos) return "Message_ErrorRedeemCodeInvalid";
    return "Message_ServerErrorUnknown";
}

void RedeemCouponPopupUIPanel::OnClaimButtonClicked() {
    if (pending_) return;
    const std::string code = input_->currentValue();
    if (trimmedLength(code) < kMinCodeLength) {
        tell("Message_ErrorRedeemCodeInvalid");
        return;
    }
    const auto& statistics = UserProfileController::instance().statistics;
    // count() is tested first so that content() is not asked of an empty sequence; the second test
    // catches an entry that is null.
    if (statistics->count() == 0 || !statistics->content()) {
        Platform::Debug::logError("No statistics record: no user id to redeem with");
        tell("Message_ServerErrorUnknown");
        return;
    }
    const std::string userId = statistics->content()->userId().toString();
    const DevMain* const root = DevMain::instance();
    if (root != nullptr && root->debug) Platform::Debug::log("Redeeming the code " + code);
    // Set before the request goes out, because postToMakers can return a future that has already
    // failed. Were the handler to run at once, a flag set afterwards would stay true and block
    // later taps.
    pending_ = true;
    LoadingPopupUIPanel::instance()->inquire("LoadingLabel_Connecting");
    const std::weak_ptr<RedeemCouponPopupUIPanel> weak = instance();
    RedeemPackageController::instance().redeemPackage(code, userId).onComplete(
        [weak](const LumEngine::concurrent::Validation<std::vector<std::string>>& answer) {
            // Comes before the weak pointer is tested, so the loading popup closes even when the
            // panel is gone.
            LoadingPopupUIPanel::instance()->hidePanel();
            const auto popup = weak.lock();
            if (!popup) return;
            popup->pending_ = false;
            if (answer.hasException()) {
                popup->failed(answer.exception());
            } else {
                popup->redeemed(answer.value());
            }
        });
}

void RedeemCouponPopupUIPanel::failed(const std::exception_ptr& error) {
    tell(errorKey(LumEngine::exceptionMessage(error)));
    input_->setCurrentValue("");
}

void RedeemCouponPopupUIPanel::redeemed(const std::vector<std::string>& rewards) {
    // An empty list passes the check and yields no commands; only an empty optional means that the
    // package is refused.
    const auto commands = RedeemPackageController::checkedRewards(rewards);
    if (!commands) {
        tell("Message_ServerErrorUnknown");
        input_->setCurrentValue("");
        return;
    }
    InventoryController& inventory = InventoryController::instance();
    for (const InventoryController::RewardCommand& reward : *commands) {
        // The catch sits inside the loop, so a reward that throws is logged and the ones after it
        // are still dispatched.
        try {
            (void)inventory.dispatchReward(reward.type, reward.id, reward.amount, true);
        } catch (const LumEngine::LumException& refused) {
            Platform::Debug::logError(std::string("A coupon reward grants nothing: ") + refused.what());
        }
    }
    cleanUpAndHide();
    ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueueUnattended();
}

void RedeemCouponPopupUIPanel::cleanUp() { input_->setCurrentValue(""); }

}  // namespace Brask::Quarvel
