#pragma once

#include "platform/Behaviour.h"
#include "platform/Gui.h"

namespace Platform {

// A behaviour with an immediate-mode GUI pass. The stand-in runs the pass
// once a frame, after the late updates (so this class takes the late-update
// hook), while the behaviour is enabled and active; controls laid out there
// (GuiLayout, GUI) are recorded, not drawn; its buttons answer the
// taps given to the engine's Gui.
class GuiBehaviour : public Behaviour {
protected:
    virtual void onGUI() = 0;

private:
    void lateUpdate() final { onGUI(); }
};

}  // namespace Platform
