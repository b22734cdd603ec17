#pragma once

#include <memory>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

// A side panel of the world map: "cancel" and "outsidePanel" (the area
// around it) both close it. Main thread only.
class WorldMapSidePanel : public LumHost::UI::UIElement {
public:
    // Hides the panel.
    virtual void OnCancelBtnClicked() { setEnabled(false); }
    // Shows the panel.
    virtual void ShowPanel() { setEnabled(true); }

    const std::shared_ptr<LumHost::UI::ButtonElement> cancel = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> outsidePanel = LumHost::UI::ButtonElement::create();

protected:
    // Mounts both close buttons into self.
    static void mountCloseButtons(const std::shared_ptr<WorldMapSidePanel>& self);
};

}  // namespace Brask::Quarvel
