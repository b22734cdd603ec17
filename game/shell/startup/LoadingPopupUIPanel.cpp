/*
 * Shows a localized wait message in one shared popup, made on first use and kept until
 * resetForTests().
 */
#include "game/shell/startup/LoadingPopupUIPanel.h"

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "game/shell/LazySingleton.h"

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
    set(messageLabel, LumEngine::datastructure::LocalizationKey(messageKey).localized());
    // Shown after the label is set, so the popup does not open with the previous call's text.
    showPanel();
}

}  // namespace Brask::Quarvel
