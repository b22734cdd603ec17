/*
 * Pairs each child object with the states parsed from its name, then on a state change switches
 * each paired child on or off by whether its names contain the state.
 */
#include "framework/ui/state/GuiStatefulBinder.h"

namespace LumHost::UI {

GuiStatefulBinder::StateDict GuiStatefulBinder::generateStateDict() {
    StateDict dict;
    const auto owner = sceneObject();
    if (!owner) return dict;
    const auto& parent = owner->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        auto child = parent->getChild(i)->sceneObject();
        if (!child) continue;
        // std::move is only a cast here, so child->name() is valid whichever argument is evaluated
        // first.
        dict.emplace_back(parseStateNames(child->name()), std::move(child));
    }
    return dict;
}

void GuiStatefulBinder::doChangeState(const std::string& state) {
    for (const auto& [names, child] : table()) {
        if (child) child->setActive(names->contains(state));
    }
}

}  // namespace LumHost::UI
