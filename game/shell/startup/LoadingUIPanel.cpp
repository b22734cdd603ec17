/*
 * Keeps the loading screen's bar, step label and version text in one shared panel made on first
 * use. Callers open it with a label key and then report progress, which updates the bar's fill and
 * its percent text together.
 */
#include "game/shell/startup/LoadingUIPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/flow/DevMain.h"

namespace Brask::Quarvel {

namespace {

using Holder = std::shared_ptr<LoadingUIPanel>;

// Read once, when the panel is made; if there is no root at that moment, the version stays empty
// for that panel's life.
std::string appVersion() {
    const DevMain* const root = DevMain::instance();
    return root != nullptr ? root->settings().appVersion : std::string();
}

}  // namespace

LoadingUIPanel::LoadingUIPanel(Token, const std::string& version) {
    set(versionLabel, version);
    set(stateLabel, std::string());
    // Goes through the setter so that the fill and the text "0.00%" agree from the start.
    setLoadingProgress(0.0f);
}

const std::shared_ptr<LoadingUIPanel>& LoadingUIPanel::instance() {
    return LazySingleton<LoadingUIPanel, Holder>::get([] {
        auto panel = std::make_shared<LoadingUIPanel>(Token{}, appVersion());
        panel->detachBar_ = LumEngine::observable::Observable::attachSubMap(panel, panel->bar_, std::string(loadingBarKey));
        return panel;
    });
}

void LoadingUIPanel::resetForTests() { LazySingleton<LoadingUIPanel, Holder>::reset(); }

void LoadingUIPanel::showPanel(bool withProgress, const std::string& labelKey) {
    bar_->setEnabled(withProgress);
    // Keys read as themselves until the text table has loaded; an empty key stays empty.
    set(stateLabel, LumEngine::datastructure::LocalizationKey(labelKey).localized());
    UIPanelElement::showPanel();
}

// Takes a fraction where 1.0 is full. Nothing is clamped here: 1.25 reads "125.00%".
void LoadingUIPanel::setLoadingProgress(float progress) {
    progress_ = progress;
    bar_->setFill(progress);
    bar_->set(progressLabel, percentText(progress));
}

std::string LoadingUIPanel::label() const { return get(stateLabel).as<std::string>(); }

std::string LoadingUIPanel::percentText(float progress) {
    // Half away from zero, as the platform's percent format rounds.
    const double hundredths = std::round(static_cast<double>(progress) * 10000.0);
    return fmt::format("{:.2f}%", hundredths / 100.0);
}

}  // namespace Brask::Quarvel
