#pragma once

#include <memory>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/modes/invasion/InvasionUIStates.h"

namespace Brask::Quarvel {

// The invasion's help view ("tutorial"): the page "state" ("prepare" at
// first) chosen by "prepareButton", "battleButton" and "rewardButton";
// "cancel" is the screen's back. Main thread only.
class InvasionTutorialUI final : public LumHost::UI::StateControl<InvasionTutorialState> {
public:
    InvasionTutorialUI() : StateControl(InvasionTutorialState::prepare) {}
    // Use create(): the view mounts its buttons on itself.
    [[nodiscard]] static std::shared_ptr<InvasionTutorialUI> create();

private:
    std::shared_ptr<LumHost::UI::ButtonElement> prepareButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> battleButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> rewardButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
};

}  // namespace Brask::Quarvel
