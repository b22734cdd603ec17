#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateButtonElement.h"

namespace Brask::Quarvel {

// The rating popup: five stars ("star0" to "star4"), "yesButton" (only with
// a star chosen), "noButton" and "cancelButton". Every submitted rating gets
// a boost; five stars also open the store page. Main thread only.
class ConfirmRatingPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};

public:
    using Star = LumHost::UI::StateButtonElement<LumHost::UI::ActiveInactiveState>;

    // The calls into the parts that keep the rating's records and rewards;
    // each default does nothing (or answers as a new player would).
    struct Hooks {
        std::string reviewLink;
        // MiscDataController `CanShowRatingPopup`.
        std::function<bool()> canShowRatingPopup = [] { return false; };
        // The standard daily-reward record's `lastRewardIndex`, or 0 without one.
        std::function<std::int32_t()> lastDailyRewardIndex = [] { return std::int32_t{0}; };
        // The misc record's `lastShowRatingPopupDailyRewardIdx` and `hasShowRatingPopup`.
        std::function<void(std::int32_t)> setLastShowRatingPopupDailyRewardIdx = [](std::int32_t) {};
        std::function<void()> setHasShowRatingPopup = [] {};
        // InventoryController `dispatchReward` (boost, id, amount, queued).
        std::function<void(const std::string& boostId, std::int32_t amount)> dispatchBoost =
            [](const std::string&, std::int32_t) {};
        // ConfirmReceiveInventoryPopupUIPanel `ShowQueue`.
        std::function<void()> showReceivedQueue = [] {};
    };

    explicit ConfirmRatingPopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<ConfirmRatingPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    [[nodiscard]] Hooks& hooks() noexcept { return hooks_; }

    // Shows the popup when the rating may be asked for now.
    void inquire();
    // Lights stars 0 to `rating` (none for −1); yes is pressable from star 0.
    void SetRatingStar(std::int32_t rating);
    void ClearRating() { SetRatingStar(-1); }
    void OnSubmit(bool confirm);
    void cleanUp() override { ClearRating(); }

    [[nodiscard]] std::int32_t currentRate() const noexcept { return currentRate_; }
    [[nodiscard]] const std::array<std::shared_ptr<Star>, 5>& stars() const noexcept { return stars_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& yesButton() const noexcept { return yes_; }

private:
    void mount(const std::shared_ptr<ConfirmRatingPopupUIPanel>& self);

    Hooks hooks_;
    std::shared_ptr<LumHost::UI::ButtonElement> yes_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> no_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    std::array<std::shared_ptr<Star>, 5> stars_;
    std::int32_t currentRate_ = -1;
    std::weak_ptr<ConfirmRatingPopupUIPanel> self_;
    std::vector<LumEngine::concurrent::Procedure<>> detach_;
};

}  // namespace Brask::Quarvel
