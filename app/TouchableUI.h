#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace Tolvenar {

using SceneObjectPtr = std::shared_ptr<Platform::SceneObject>;

// The children of object, in order.
[[nodiscard]] std::vector<SceneObjectPtr> childrenOf(const SceneObjectPtr& object);

// Every active object below object with a T, in tree order.
template <class T>
void collect(const SceneObjectPtr& object, std::vector<SceneObjectPtr>& found) {
    for (const auto& child : childrenOf(object)) {
        if (!child || !child->activeInHierarchy()) continue;
        if (child->getComponent<T>()) found.push_back(child);
        collect<T>(child, found);
    }
}

// The panels shown under the UI root; the loading panel has its own line.
[[nodiscard]] std::vector<SceneObjectPtr> activePanels();

// Whether a popup is shown: it covers the panels beneath it and the mine.
[[nodiscard]] bool popupShown();

// The shown panels a player can touch: the top popup's alone while popups
// are shown (none when its panel is not shown), else every shown panel.
[[nodiscard]] std::vector<SceneObjectPtr> touchablePanels();

// A button a player can touch, with the objects above it up to its panel.
struct Tappable {
    std::string panel;
    SceneObjectPtr button;
    // Nearest first, the panel last.
    std::vector<SceneObjectPtr> ancestors;
};

// The buttons of the touchable panels, in screen order.
[[nodiscard]] std::vector<Tappable> tappableButtons();

// The names a tap takes, one per button, in the same order. A name several
// buttons share is told apart by the nearest object (or panel) above that
// only one of them is below ("currency_1/plus"; a state control's states are
// not names), else by the first text its row shows that no other row shows
// ("English/optionState"), else by number ("optionState#2").
[[nodiscard]] std::vector<std::string> tapNames(const std::vector<Tappable>& buttons);

// The buttons a tap of name means: the one listed under that name, else
// those named so or below an object named as "ABOVE/NAME" says.
[[nodiscard]] std::vector<const Tappable*> tapMatches(const std::vector<Tappable>& buttons, const std::string& name);

}  // namespace Tolvenar
