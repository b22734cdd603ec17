/*
 * Gives a popup its closing buttons, attaching each one to the popup's observable map under its
 * key, and returns them in the order of the keys.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"

namespace Brask::Quarvel {

// One button under each key of popup, each closing it (clean-up, then
// hide). The popup keeps the buttons.
inline std::vector<std::shared_ptr<LumHost::UI::ButtonElement>> mountClosingButtons(
    const std::shared_ptr<LumHost::UI::PopupPanelElement>& popup, std::initializer_list<const char*> keys) {
    std::vector<std::shared_ptr<LumHost::UI::ButtonElement>> buttons;
    // The popup keeps the buttons and each button keeps its click handler, so a shared pointer in
    // the handler would form a cycle that is never freed. A click after the popup is gone does
    // nothing.
    const std::weak_ptr<LumHost::UI::PopupPanelElement> weak = popup;
    for (const char* key : keys) {
        auto button = LumHost::UI::ButtonElement::create();
        button->setLeftClick([weak] {
            if (const auto shown = weak.lock()) shown->cleanUpAndHide();
        });
        (void)LumEngine::observable::Observable::attachSubMap(popup, button, std::string(key));
        buttons.push_back(std::move(button));
    }
    return buttons;
}

}  // namespace Brask::Quarvel
