#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/state/StateControl.h"

namespace Brask::Quarvel {

// Whether a character stands in its slot.
LUM_ENUM(SetCharacterButtonState, std::int32_t, empty = 0, exist = 1)

// The button of a character slot (a floor's tower, the warehouse's or the
// bank's manager); its map carries the slot's "state". Main thread only.
class SetCharacterButtonElement : public LumHost::UI::ButtonElement {
public:
    // An empty slot's button, its state mounted at its own level.
    [[nodiscard]] static std::shared_ptr<SetCharacterButtonElement> create() {
        auto element = std::make_shared<SetCharacterButtonElement>();
        (void)LumEngine::observable::Observable::attachSubMap(element, element->state);
        return element;
    }

    const std::shared_ptr<LumHost::UI::StateControl<SetCharacterButtonState>> state =
        std::make_shared<LumHost::UI::StateControl<SetCharacterButtonState>>(SetCharacterButtonState::empty);

    [[nodiscard]] SetCharacterButtonState currentState() const { return state->currentState(); }
    // Publishes the state's name under "state".
    void setCurrentState(SetCharacterButtonState value) { state->setCurrentState(value); }
};

}  // namespace Brask::Quarvel
