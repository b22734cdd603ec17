#include "game/shell/startup/PanelModels.h"

#include <utility>

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/element/ButtonElement.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/flow/ConfirmExitPopupUIPanel.h"
#include "game/shell/flow/PowerSavingUIPanel.h"
#include "game/shell/localization/LanguagePopupUIPanel.h"
#include "game/shell/popup/BottomUIPanel.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/InputTextPopupUIPanel.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"
#include "game/shell/popup/TipsPopupUIPanel.h"
#include "game/shell/startup/LoadErrorPopupUIPanel.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"

namespace Brask::Quarvel {

namespace {

// The shell's own models of the start-up's panels, by panel name; each is
// made when its panel is attached. The gallery waits for the collection's
// screen: made here it would build the inventory's views before the profile.
using ModelFactory = LumEngine::observable::PropertyMapPtr (*)();
// Gives the different singletons one function signature, so the table can hold plain pointers and
// builds no panel by itself.
template <class T>
LumEngine::observable::PropertyMapPtr made() {
    return T::instance();
}
constexpr std::pair<const char*, ModelFactory> kShellModels[] = {
    {"confirmation_exit_popup_panel", &made<ConfirmExitPopupUIPanel>},
    {"power_saving_panel", &made<PowerSavingUIPanel>},
    {"loading_popup_panel", &made<LoadingPopupUIPanel>},
    {"confirmation_popup_panel", &made<ConfirmationPopupUIPanel>},
    {"input_text_popup_panel", &made<InputTextPopupUIPanel>},
    {"tips_panel", &made<TipsPopupUIPanel>},
    {"portrait_popup_panel", &made<PortraitPopupUIPanel>},
    {"bottom_ui_panel", &made<BottomUIPanel>},
    {"languages_panel", &made<LanguagePopupUIPanel>}};

// A panel model of its own with a close button that hides it.
std::shared_ptr<LumHost::UI::UIPanelElement> standIn() {
    auto panel = LumHost::UI::UIPanelElement::create();
    auto close = LumHost::UI::ButtonElement::create();
    // The panel keeps the button, so a strong capture in the handler would form a cycle and
    // neither would be freed.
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
    for (const auto& [name, make] : kShellModels) {
        if (panelName != name) continue;
        auto model = make();
        // Recorded for nameOf(), which can then match this panel without creating the ones not yet
        // asked for.
        shellModels_[panelName] = model;
        return model;
    }
    // Looked up before the factories: a model given by provide() wins over a factory of the same
    // name, which then stays unrun.
    if (const auto found = provided_.find(panelName); found != provided_.end()) return found->second;
    if (const auto found = lazy_.find(panelName); found != lazy_.end()) {
        // Moved out and erased before the call, so the factory runs at most once and may itself
        // register models. Its result goes to provided_, where the next request finds it.
        const auto make = std::move(found->second);
        lazy_.erase(found);
        return provided_[panelName] = make();
    }
    auto& model = standIns_[panelName];
    if (!model) model = standIn();
    return model;
}

std::string PanelModels::nameOf(const LumEngine::observable::PropertyMap& model) const {
    // The load-error and loading panels are not in kShellModels, so they are matched directly;
    // instance() makes them if they do not exist yet.
    if (&model == LoadErrorPopupUIPanel::instance().get()) return "load_error_popup_panel";
    if (&model == LoadingUIPanel::instance().get()) return "LoadingUI";
    // The exit popup may open before the panels are attached.
    if (&model == ConfirmExitPopupUIPanel::instance().get()) return "confirmation_exit_popup_panel";
    for (const auto& [name, held] : shellModels_)
        if (held.get() == &model) return name;
    for (const auto& [name, held] : provided_)
        if (held.get() == &model) return name;
    for (const auto& [name, held] : standIns_)
        if (held.get() == &model) return name;
    return {};
}

void PanelModels::provide(const std::string& panelName, LumEngine::observable::PropertyMapPtr model) {
    // Replaces any model provided earlier under this name. Names in kShellModels are answered
    // before this map is read.
    provided_[panelName] = std::move(model);
}

void PanelModels::provideLazily(const std::string& panelName,
                                std::function<LumEngine::observable::PropertyMapPtr()> make) {
    // Replaces a factory that has not run yet; once provided_ holds a model for the name,
    // modelFor() no longer reaches this one.
    lazy_[panelName] = std::move(make);
}

}  // namespace Brask::Quarvel
