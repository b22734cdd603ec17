/*
 * Tells the player that a load failed and holds the step to run again. offer() stores the step and
 * opens the popup; a click on the button reaches runRetry(), which closes the popup and calls the
 * step.
 */
#include "game/shell/startup/LoadErrorPopupUIPanel.h"

#include <utility>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

namespace {
using Holder = std::shared_ptr<LoadErrorPopupUIPanel>;
}  // namespace

LoadErrorPopupUIPanel::LoadErrorPopupUIPanel(Token) { set(messageLabel, std::string()); }

const std::shared_ptr<LoadErrorPopupUIPanel>& LoadErrorPopupUIPanel::instance() {
    return LazySingleton<LoadErrorPopupUIPanel, Holder>::get([] {
        auto panel = std::make_shared<LoadErrorPopupUIPanel>(Token{});
        const std::weak_ptr<LoadErrorPopupUIPanel> weak = panel;
        // The panel owns the button and the button owns this handler, so a strong capture would
        // keep the panel alive for good.
        panel->button_->setLeftClick([weak] {
            if (const auto self = weak.lock()) self->runRetry();
        });
        panel->detachButton_ =
            LumEngine::observable::Observable::attachSubMap(panel, panel->button_, std::string("retryButton"));
        return panel;
    });
}

void LoadErrorPopupUIPanel::resetForTests() { LazySingleton<LoadErrorPopupUIPanel, Holder>::reset(); }

void LoadErrorPopupUIPanel::offer(std::function<void()> retry) {
    // A second offer before the click replaces the first step.
    retry_ = std::move(retry);
    set(messageLabel, LumEngine::datastructure::LocalizationKey(messageKey).localized());
    showPanel();
}

void LoadErrorPopupUIPanel::runRetry() {
    // Taken first: the step may fail again and offer a new retry.
    std::function<void()> retry = std::exchange(retry_, nullptr);
    // Hidden before the step runs; afterwards, it would close a popup the step had just offered
    // again.
    hidePanel();
    if (retry) retry();
}

}  // namespace Brask::Quarvel
