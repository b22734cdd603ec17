#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/ButtonElement.h"

namespace Brask::Quarvel {

// A station's level button: "level" (the level, or "MAX") and the arrow
// animator under "arrow", whose flag "enable" tells that the next level is
// affordable. Main thread only.
class LevelUpButtonElement final : public LumHost::UI::ButtonElement {
public:
    // A button with its arrow mounted, the arrow off.
    [[nodiscard]] static std::shared_ptr<LevelUpButtonElement> create() {
        auto element = std::make_shared<LevelUpButtonElement>();
        (void)LumEngine::observable::Observable::attachSubMap(element, element->arrow, std::string("arrow"));
        element->setArrowEnabled(false);
        return element;
    }

    const std::shared_ptr<LumHost::UI::AnimatorElement> arrow = LumHost::UI::AnimatorElement::create();

    // "level": "MAX" when maxed, else the level.
    void setCurrentLevel(std::int32_t level, bool maxed) {
        setProperty("level", maxed ? std::string("MAX") : std::to_string(level));
    }
    void setArrowEnabled(bool enabled) {
        arrowEnabled_ = enabled;
        arrow->setParameter("enable", enabled);
    }
    [[nodiscard]] bool arrowEnabled() const noexcept { return arrowEnabled_; }

    // level out of levelCount, interactable; the arrow off at the top.
    void showLevel(std::int32_t level, std::int32_t levelCount) {
        const bool maxed = level >= levelCount;
        setCurrentLevel(level, maxed);
        setInteractable(true);
        if (maxed) setArrowEnabled(false);
    }

private:
    bool arrowEnabled_ = false;
};

}  // namespace Brask::Quarvel
