#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include <gmpxx.h>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "game/screens/gacha/GachaButtonPanel.h"
#include "game/screens/gacha/GachaCost.h"
#include "game/screens/inventory/cards/TowerPanel.h"
#include "game/shell/currency/CurrencyUI.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/notifier/NotifierElement.h"
#include "game/shell/numbers/CurrencyType.h"
#include "game/shell/popup/ResultPanel.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The gacha screen ("gacha_panel"), everything under "Canvas" (its
// animator): three draw buttons "gachaButton_0" to "gachaButton_2" for
// "tower1" to "tower3", the ticket and hard-currency counters "currency_0"
// and "currency_1", the drawn tower's card "gacha" and result view "tower"
// dismissed by "result_bg", the gallery button with its red dot and
// "cancel". Button 0 is judged by holding a ticket, buttons 1 and 2 by
// their price in their currency, each when that currency changes. The drawn
// tower greets 6 s after the draw unless the result is dismissed first.
// Made before the tables load: a price record is made at its first need.
// Driven by its subscriptions, held for the program's life. Main thread only.
class GachaUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<GachaUIPanel>;

public:
    static constexpr std::array<const char*, 3> gachaID{"tower1", "tower2", "tower3"};
    static constexpr float kGreetingDelay = 6.0f;
    static constexpr const char* kGreetingPrefix = "event:/GreetingVO/";

    explicit GachaUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<GachaUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // A draw of gachaID at its recorded price; ignored while a result shows,
    // nothing on screen when the controller refuses it. Outside the tutorial
    // a granted tower requests a save.
    void StartGacha(const std::string& gachaID);
    // Back to idle, once per result: the greeting still pending is cancelled
    // and "Tutorial_onGachaResultSelected" fires.
    void OnClickGachaResult();
    // The views back to idle and the result model unloaded, then hidden.
    void hidePanel() override;
    // The drawn tower's card and result view; a tower with a greeting sound
    // schedules its greeting.
    void SetGachaTowerUI(const TowerInfo& tower);
    // The price of gachaID after count draws, written as its button's "cost";
    // ids without a button are ignored. The button's state is left as judged.
    void UpdateGachaValue(const std::string& gachaID, std::int32_t count);
    // A balance changed: its counter and the buttons that draw with it.
    void SetCurrencyMoney(CurrencyType type, const mpz_class& amount);
    // The shop, whatever the currency.
    void OnAddCurrencyBtnClicked(CurrencyType type);
    // The gacha state's back action.
    void OnCancelBtnClicked();

    // The record of gachaID; none for ids without a button or a table row.
    [[nodiscard]] const GachaCost* gachaCost(const std::string& gachaID);
    [[nodiscard]] bool buyingAnimation() const noexcept { return buyingAnimation_; }
    [[nodiscard]] bool playGreetingSound() const noexcept { return playGreetingSound_; }
    [[nodiscard]] const std::array<std::shared_ptr<GachaButtonPanel>, 3>& gachaButtonPanels() const noexcept {
        return gachaButtonPanels_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::AnimatorElement>& animatorElement() const noexcept {
        return animatorElement_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelBtn() const noexcept { return cancelBtn_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& galleryButton() const noexcept {
        return galleryButton_;
    }

private:
    void mount(const std::shared_ptr<GachaUIPanel>& self);
    // The index of gachaID's button, or -1.
    [[nodiscard]] static int buttonIndex(const std::string& gachaID);
    [[nodiscard]] GachaCost* record(const std::string& gachaID);
    void cancelGreeting();
    // The views of an idle screen: gallery shown, cancel usable, no greeting due.
    void showIdle();

    std::array<std::shared_ptr<GachaButtonPanel>, 3> gachaButtonPanels_;
    std::map<std::string, GachaCost> gachaCostDictionary;
    std::shared_ptr<LumHost::UI::AnimatorElement> animatorElement_ = LumHost::UI::AnimatorElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> galleryButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<NotifierElement> exclaimationMark_ = std::make_shared<NotifierElement>("gallery");
    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::array<std::shared_ptr<CurrencyUI>, 2> currencyUIs_;
    std::shared_ptr<LumHost::UI::ButtonElement> gachaResultBg_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<TowerPanel> gachaTower_ = TowerPanel::create();
    std::shared_ptr<ResultPanel> resultTower_ = ResultPanel::create();
    LumEngine::concurrent::RegistrationPtr onCurrencyReg;
    LumEngine::concurrent::RegistrationPtr onGachaCountReg;
    LumEngine::scheduler::TaskCancelAction greetingTask;
    std::weak_ptr<GachaUIPanel> self_;
    bool buyingAnimation_ = false;
    bool playGreetingSound_ = false;
};

}  // namespace Brask::Quarvel
