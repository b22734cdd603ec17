#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "game/shell/flow/SingletonGameFlowState.h"
#include "game/shell/flow/TzState.h"
#include "game/shell/startup/LoadErrorPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "game/shell/startup/StartupSteps.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

// A start-up state: no back action, and loads that report to the loading bar.
template <class A>
class StartupState : public SingletonGameFlowState<A, TzState> {
public:
    void onExit(TzState /*nextState*/) override {}

protected:
    // Starts the step's load and pushes its progress to the loading bar once a
    // frame; next runs on success. A failure logs "Load Error" and offers the
    // player a retry of the same step rather than a stuck loading screen.
    void runLoad(StartupSteps::Load StartupSteps::*load, std::function<void()> next) {
        const auto future = (StartupSteps::instance().*load)();
        (void)LumEngine::concurrent::FuturesWithProgress::reportProgressPerFrame(
            future, [](float progress) { LoadingUIPanel::instance()->setLoadingProgress(progress); });
        const Weak weak = this->weak_from_this();
        auto retry = [weak, load, next] {
            if (const auto self = current(weak)) static_cast<A&>(*self).runLoad(load, next);
        };
        future.onSuccess([weak, next, retry](const bool ok) {
            if (!current(weak)) return;
            if (ok) return next();
            failed(retry);
        });
        future.onFailure([weak, retry](const std::exception_ptr& /*error*/) {
            if (current(weak)) failed(retry);
        });
    }

    // Runs then after seconds of fixed time, unless the machine has moved on.
    void after(float seconds, std::function<void()> then) {
        const Weak weak = this->weak_from_this();
        (void)LumEngine::scheduler::SchedulerFactory::getScheduler()->addFixTimeSchedule(
            seconds, [weak, then = std::move(then)] {
                if (current(weak)) then();
            });
    }

private:
    using Weak = std::weak_ptr<LumEngine::GameFlowState<TzState>>;

    // The state while it is the machine's active one: work started in a state
    // that was left (a reset, power saving) must not move the machine.
    static std::shared_ptr<LumEngine::GameFlowState<TzState>> current(const Weak& weak) {
        auto self = weak.lock();
        return self && self->isCurrentGameState() ? self : nullptr;
    }

    static void failed(const std::function<void()>& retry) {
        Platform::Debug::logError("Load Error");
        LoadErrorPopupUIPanel::instance()->offer(retry);
    }
};

}  // namespace Brask::Quarvel
