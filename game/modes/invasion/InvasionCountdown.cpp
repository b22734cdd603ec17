#include <algorithm>
#include <memory>

#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionUIPanel.h"

// The screen's event countdown, a unit of its own.

namespace Brask::Quarvel {

void InvasionUIPanel::SetUpTimer() {
    InvasionController& controller = InvasionController::instance();
    timerState_->setCurrentState(controller.activeInvasion() ? LumHost::UI::ActiveInactiveState::active
                                                             : LumHost::UI::ActiveInactiveState::inactive);
    double seconds = controller.GetCountDownDate().totalSeconds();
    if (seconds > 0.0) {
        retryDelay_ = kFirstRetrySeconds;
    } else {
        // Refreshing at once would find the same old event again, frame after frame.
        seconds = retryDelay_;
        retryDelay_ = std::min(retryDelay_ * 2.0, kLongestRetrySeconds);
    }
    awaitingTimeUp_ = true;
    timer_->start(seconds);
}

void InvasionUIPanel::OnTimerUp() {
    // Every binder of the countdown reports its end.
    if (!awaitingTimeUp_) return;
    awaitingTimeUp_ = false;
    const std::weak_ptr<InvasionUIPanel> weak = instance();
    InvasionController::instance().RefreshInvasionData().onComplete([weak](const auto& refreshed) {
        const auto panel = weak.lock();
        // A newer event restarts the countdown through the record's notification.
        if (panel && (refreshed.hasException() || !refreshed.value())) panel->SetUpTimer();
    });
}

}  // namespace Brask::Quarvel
