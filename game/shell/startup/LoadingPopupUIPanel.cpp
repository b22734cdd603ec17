#include "game/shell/startup/LoadingPopupUIPanel.h"

#include "game/shell/LazySingleton.h"
#include "game/shell/startup/StartupSteps.h"

namespace Brask::Quarvel {

namespace {
using Holder = std::shared_ptr<LoadingPopupUIPanel>;
}  // namespace

const std::shared_ptr<LoadingPopupUIPanel>& LoadingPopupUIPanel::instance() {
    return LazySingleton<LoadingPopupUIPanel, Holder>::get(
        [] { return std::make_shared<LoadingPopupUIPanel>(Token{}); });
}

void LoadingPopupUIPanel::resetForTests() { LazySingleton<LoadingPopupUIPanel, Holder>::reset(); }

void LoadingPopupUIPanel::inquire(const std::string& messageKey) {
    set(messageLabel, StartupSteps::instance().localize(messageKey));
    showPanel();
}

}  // namespace Brask::Quarvel
