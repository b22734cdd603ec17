#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/shell/currency/CurrencyUI.h"
#include "game/shell/data/rows/IapInfo.h"
#include "game/shell/notifier/NotifierElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The strip above the mine and its inventory and upgrade screens
// ("top_bar_ui_panel"): the Soft, Hard and GachaTicket balances
// ("currency_1" to "currency_3", each "money" with its shop button "plus"),
// the game-wide idle income per second ("idleMoney"), the idle and the
// active multiplier badges ("overViewBtn_Idle" / "idleMultiplier" /
// "idleMTime", likewise "Active") counting down to the end of the boost
// that ends last, the subscription badge ("overViewBtn_Subscription",
// "subscriptionName", "expireDay": the one that ends first), the options
// button and the friends button with its red dot ("friendsBtn.notifier").
// Options and friends do nothing while the tutorial runs; the shop buttons
// still work. Driven by its subscriptions alone, held for the program's
// life. Main thread only.
class TopBarUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<TopBarUIPanel>;

public:
    static constexpr std::int32_t kShownCurrencies = 3;

    explicit TopBarUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<TopBarUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // The badges from the boosts and the purchase record at the synchronised now.
    void OnMultiplierChange();
    // The subscription badge from the purchase record.
    void OnSubscriptionChange();

    // Seconds from now to the end of the active boost that ends last; -1
    // with none active.
    [[nodiscard]] static double boostTime();

    const std::shared_ptr<LumHost::UI::ButtonElement> optionsBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> friendsBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> overViewBtn_Idle = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> overViewBtn_Active = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> overViewBtn_Subscription = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<NotifierElement> notifier = std::make_shared<NotifierElement>("referralReward");
    const std::shared_ptr<LumHost::UI::CountdownTimer> idleMTime = LumHost::UI::CountdownTimer::create();
    const std::shared_ptr<LumHost::UI::CountdownTimer> activeMTime = LumHost::UI::CountdownTimer::create();

    [[nodiscard]] const std::array<std::shared_ptr<CurrencyUI>, kShownCurrencies>& currencyUIs() const noexcept {
        return currencyUIs_;
    }

private:
    void mount(const std::shared_ptr<TopBarUIPanel>& self);
    // One badge: its button, multiplier text and countdown by value (0
    // hides it), the countdown running while value is not the purchased one.
    void showBadge(std::int32_t value, std::int32_t purchased, LumHost::UI::ButtonElement& badge, const char* textKey,
                   LumHost::UI::CountdownTimer& countdown);
    // The shop's subscription rows, read once the shop table is loaded.
    [[nodiscard]] const std::vector<IapInfoManager::Row>& subscriptionList();

    std::array<std::shared_ptr<CurrencyUI>, kShownCurrencies> currencyUIs_;
    std::array<std::shared_ptr<BuffUI>, 3> buffUIs_;
    std::vector<IapInfoManager::Row> subscriptionList_;
    bool subscriptionsTaken_ = false;
    LumEngine::concurrent::RegistrationPtr onCurrencyReg;
    LumEngine::concurrent::RegistrationPtr onIdleCashReg;
    LumEngine::concurrent::RegistrationPtr OnMultiplierReg;
    LumEngine::concurrent::RegistrationPtr OnPurchaseRecordReg;
};

}  // namespace Brask::Quarvel
