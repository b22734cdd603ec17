#pragma once

#include <memory>
#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/element/UIElement.h"
#include "game/shell/binders/BinderElements.h"

namespace Brask::Quarvel {

// An in-scene loading bar: the fillable world sprite under "bar", whose
// "fillHorizontal" shows how far a load or an unload has come. Main thread
// only.
class LoadMoneyBarElement final : public LumHost::UI::UIElement {
public:
    // A bar with its sprite mounted, empty and hidden.
    [[nodiscard]] static std::shared_ptr<LoadMoneyBarElement> create() {
        auto element = std::make_shared<LoadMoneyBarElement>();
        (void)LumEngine::observable::Observable::attachSubMap(element, element->bar, std::string("bar"));
        element->setBarFill(0.0f);
        element->setEnabled(false);
        return element;
    }

    const std::shared_ptr<WorldSpaceFillableSpriteElement> bar = std::make_shared<WorldSpaceFillableSpriteElement>();

    // The horizontal fill, 0 (empty) to 1 (full).
    void setBarFill(float fill) {
        fill_ = fill;
        bar->setFillHorizontal(fill);
    }
    [[nodiscard]] float barFill() const noexcept { return fill_; }

    // Shown from empty.
    void showEmpty() {
        setEnabled(true);
        setBarFill(0.0f);
    }

private:
    float fill_ = 0.0f;
};

}  // namespace Brask::Quarvel
