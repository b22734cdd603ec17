#include "game/shell/startup/PanelModels.h"

#include <utility>

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/element/ButtonElement.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/flow/ConfirmExitPopupUIPanel.h"
#include "game/shell/flow/PowerSavingUIPanel.h"
#include "game/shell/startup/LoadErrorPopupUIPanel.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"

namespace Brask::Quarvel {

namespace {

// A panel model of its own with a close button that hides it.
std::shared_ptr<LumHost::UI::UIPanelElement> standIn() {
    auto panel = LumHost::UI::UIPanelElement::create();
    auto close = LumHost::UI::ButtonElement::create();
    const std::weak_ptr<LumHost::UI::UIPanelElement> weak = panel;
    close->setLeftClick([weak] {
        if (const auto self = weak.lock()) self->hidePanel();
    });
    // The panel owns the mounting, so the button lives as long as it does.
    (void)LumEngine::observable::Observable::attachSubMap(panel, close, std::string("closeButton"));
    return panel;
}

}  // namespace

PanelModels& PanelModels::instance() {
    return *LazySingleton<PanelModels>::get([] { return std::make_unique<PanelModels>(); });
}

void PanelModels::resetForTests() { LazySingleton<PanelModels>::reset(); }

LumEngine::observable::PropertyMapPtr PanelModels::modelFor(const std::string& panelName) {
    if (panelName == "confirmation_exit_popup_panel") return ConfirmExitPopupUIPanel::instance();
    if (panelName == "power_saving_panel") return PowerSavingUIPanel::instance();
    if (panelName == "loading_popup_panel") return LoadingPopupUIPanel::instance();
    if (const auto found = provided_.find(panelName); found != provided_.end()) return found->second;
    auto& model = standIns_[panelName];
    if (!model) model = standIn();
    return model;
}

std::string PanelModels::nameOf(const LumEngine::observable::PropertyMap& model) const {
    const std::pair<const LumEngine::observable::PropertyMap*, const char*> known[] = {
        {ConfirmExitPopupUIPanel::instance().get(), "confirmation_exit_popup_panel"},
        {PowerSavingUIPanel::instance().get(), "power_saving_panel"},
        {LoadingPopupUIPanel::instance().get(), "loading_popup_panel"},
        {LoadErrorPopupUIPanel::instance().get(), "load_error_popup_panel"},
        {LoadingUIPanel::instance().get(), "LoadingUI"}};
    for (const auto& [held, name] : known)
        if (held == &model) return name;
    for (const auto& [name, held] : provided_)
        if (held.get() == &model) return name;
    for (const auto& [name, held] : standIns_)
        if (held.get() == &model) return name;
    return {};
}

void PanelModels::provide(const std::string& panelName, LumEngine::observable::PropertyMapPtr model) {
    provided_[panelName] = std::move(model);
}

}  // namespace Brask::Quarvel
