#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/observable/PropertyMap.h"
#include "framework/ui/element/UIPanelElement.h"

namespace Brask::Quarvel {

// The model the start-up attaches to each loaded panel: the shell's own
// popups and bottom bar, the screen's own model where it is built, else a stand-in that keeps the panel hidden until
// shown and hides it again on its "closeButton". A screen's code attaching its
// model later replaces the stand-in. Main thread only.
class PanelModels {
public:
    [[nodiscard]] static PanelModels& instance();
    static void resetForTests();

    // The model for the panel of that name, made once.
    [[nodiscard]] LumEngine::observable::PropertyMapPtr modelFor(const std::string& panelName);

    // Gives the panel of that name its screen's own model, for screens built
    // in the layers above the shell; it wins over the stand-in from then on.
    void provide(const std::string& panelName, LumEngine::observable::PropertyMapPtr model);
    // The same for a model made by make when the panel first asks for it,
    // for screens whose model reads the tables as it is made.
    void provideLazily(const std::string& panelName, std::function<LumEngine::observable::PropertyMapPtr()> make);

    // The name a model is attached under, for the panels above and the
    // built-in ones; empty for a model of no panel.
    [[nodiscard]] std::string nameOf(const LumEngine::observable::PropertyMap& model) const;

private:
    std::map<std::string, std::shared_ptr<LumHost::UI::UIPanelElement>> standIns_;
    std::map<std::string, LumEngine::observable::PropertyMapPtr> shellModels_;
    std::map<std::string, LumEngine::observable::PropertyMapPtr> provided_;
    std::map<std::string, std::function<LumEngine::observable::PropertyMapPtr()>> lazy_;
};

}  // namespace Brask::Quarvel
