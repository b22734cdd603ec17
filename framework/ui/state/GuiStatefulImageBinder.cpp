/*
 * Turns the sprite entries into a table in list order and, on a state change, gives the image the
 * first match or clears it.
 */
#include "framework/ui/state/GuiStatefulImageBinder.h"

namespace LumHost::UI {

void GuiStatefulImageBinder::awake() {
    GuiStatefulBase::awake();
    if (!myImage) myImage = getComponent<Platform::Image>();
}

GuiStatefulImageBinder::StateDict GuiStatefulImageBinder::generateStateDict() {
    StateDict dict;
    for (const auto& entry : sprites) dict.emplace_back(parseStateNames(entry.stateName), entry.sprite);
    return dict;
}

void GuiStatefulImageBinder::doChangeState(const std::string& state) {
    if (!myImage) return;
    for (const auto& [names, sprite] : table()) {
        if (!names->contains(state)) continue;
        myImage->sprite = sprite;
        myImage->setEnabled(true);
        // Stopping here lets the earlier entry win: if entries 0 and 1 both list "on", entry 1 is
        // not reached.
        return;
    }
    myImage->sprite = nullptr;
    myImage->setEnabled(false);
}

}  // namespace LumHost::UI
