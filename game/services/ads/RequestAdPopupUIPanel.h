#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/ActivePendingInactiveButtonState.h"
#include "framework/ui/state/StateButtonElement.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/shell/data/rows/DailyLimitInfo.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The offer of a rewarded advertisement for a daily-limited reward
// ("request_ad_popup_panel"): how many of the day's ads of the kind are
// used, a countdown to midnight once none is left, and the watch button,
// active once an advertisement is available. One request at a time; its
// future is true once an advertisement was watched to the end, false when
// cancelled. Main thread only.
class RequestAdPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<RequestAdPopupUIPanel>;

public:
    using WatchButton = LumHost::UI::StateButtonElement<LumHost::UI::ActivePendingInactiveButtonState>;
    static constexpr double ADayInSeconds = 86'400.0;

    explicit RequestAdPopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<RequestAdPopupUIPanel>& instance();
    static void resetForTests();

    // Shows the offer for type. While one is open the future fails at once
    // with "Duplicated Watch Ad Request". With the day's ads of the type used
    // up the watch button offers no advertisement.
    [[nodiscard]] LumEngine::concurrent::Future<bool> inquire(DailyLimitType type);
    // Closed from outside: the request fails "force clean up", unless an
    // advertisement plays (its end still answers).
    void cleanUp() override;

    [[nodiscard]] bool pending() const noexcept { return promise_.has_value(); }
    [[nodiscard]] const std::shared_ptr<WatchButton>& watchButton() const noexcept { return watch_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelButton() const noexcept { return cancel_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& timer() const noexcept { return timer_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& currentFill() const noexcept { return current_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& predictFill() const noexcept { return predict_; }
    // The countdown's pattern for a remaining time.
    [[nodiscard]] static std::string timerFormat(const Platform::TimeSpan& remaining);
    // The offer's title for type, in the current language: how a player
    // knows the offer, whose advertisement goes by the type's name.
    [[nodiscard]] static std::string offerTitle(DailyLimitType type);

private:
    void mount(const std::shared_ptr<RequestAdPopupUIPanel>& self);
    void watch();
    void cancel();
    void showNoBoost();

    std::optional<LumEngine::concurrent::Promise<bool>> promise_;
    DailyLimitType type_{};
    std::string adOffer_;
    bool isWatchingAd_ = false;
    std::int32_t dailyLimit_ = 0;
    std::int32_t remaining_ = 0;
    std::int32_t adWatched_ = 0;
    // Bumped by each request, so a late availability answer of an earlier one changes nothing.
    std::uint64_t request_ = 0;
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::CountdownTimer> timer_ = LumHost::UI::CountdownTimer::create();
    std::shared_ptr<LumHost::UI::SpriteElement> current_ = std::make_shared<LumHost::UI::SpriteElement>();
    std::shared_ptr<LumHost::UI::SpriteElement> predict_ = std::make_shared<LumHost::UI::SpriteElement>();
    std::shared_ptr<WatchButton> watch_ = WatchButton::create();
    std::weak_ptr<RequestAdPopupUIPanel> self_;
};

}  // namespace Brask::Quarvel
