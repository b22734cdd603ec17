/*
 * Works out which buttons can be pressed at the moment and gives them names that can be typed.
 * activePanels() finds the panels, touchablePanels() narrows them to the popup on top, and
 * tappableButtons() collects their buttons with the objects above each. tapNames() turns that list
 * into names and tapMatches() goes from a name back to buttons. Groups and matches hold pointers
 * into the caller's list, so the list must stay alive and unchanged while they are in use.
 */
#include "app/TouchableUI.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/panel/UIController.h"
#include "framework/ui/state/GuiStatefulBinder.h"
#include "game/shell/startup/PanelModels.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Tolvenar {

namespace {

// Compares by name, so any object of that name counts; the overload below asks for one particular
// object.
bool isBelow(const Tappable& candidate, const std::string& ancestor) {
    return std::any_of(candidate.ancestors.begin(), candidate.ancestors.end(),
                       [&](const SceneObjectPtr& above) { return above->name() == ancestor; });
}

bool isBelow(const Tappable& candidate, const SceneObjectPtr& ancestor) {
    return std::find(candidate.ancestors.begin(), candidate.ancestors.end(), ancestor) != candidate.ancestors.end();
}

// A state control and its states are how a panel is built, not what a player sees.
bool isStateControlPart(const SceneObjectPtr& object) {
    // Covers the object that carries the binder and its direct children, but nothing deeper.
    if (object->getComponent<LumHost::UI::GuiStatefulBinder>()) return true;
    const auto parent = object->transform()->parent();
    return parent && parent->sceneObject()->getComponent<LumHost::UI::GuiStatefulBinder>();
}

using Group = std::vector<const Tappable*>;

// The nearest object above that of the group only candidate is below.
std::string distinctAncestor(const Tappable& candidate, const Group& sharing) {
    // Ancestors are stored nearest first, so the closest usable one wins. The count includes the
    // candidate itself, which makes 1 mean that no other button is below an object of that name.
    // Two rows both called "item" give 2 and are passed over.
    for (const auto& ancestor : candidate.ancestors) {
        if (isStateControlPart(ancestor)) continue;
        const auto below = std::count_if(sharing.begin(), sharing.end(),
                                         [&](const Tappable* other) { return isBelow(*other, ancestor->name()); });
        if (below == 1) return ancestor->name();
    }
    return {};
}

// The texts of the button's row, in tree order: the largest part of the
// panel around the button that holds no other button of its group.
std::vector<std::string> rowTexts(const Tappable& candidate, const Group& sharing) {
    // Starts at the button, so when its parent already holds another button of the group, the row
    // is the button alone. Here ancestors are compared as objects, not by name, since rows of a
    // list often share a name.
    SceneObjectPtr row = candidate.button;
    for (const auto& ancestor : candidate.ancestors) {
        const bool alone = std::none_of(sharing.begin(), sharing.end(), [&](const Tappable* other) {
            return other != &candidate && isBelow(*other, ancestor);
        });
        if (!alone) break;
        row = ancestor;
    }
    std::vector<SceneObjectPtr> labels;
    // The row's own text is taken first, ahead of those that collect finds from it.
    if (row->getComponent<Platform::Text>()) labels.push_back(row);
    collect<Platform::Text>(row, labels);
    std::vector<std::string> texts;
    for (const auto& label : labels) {
        const std::string& text = label->getComponent<Platform::Text>()->text;
        // A name is typed on one line.
        if (!text.empty() && text.find('\n') == std::string::npos) texts.push_back(text);
    }
    return texts;
}

// The first text of the row that no other row of the group shows.
std::string distinctRowText(const Tappable& candidate, const Group& sharing) {
    std::map<const Tappable*, std::vector<std::string>> texts;
    // Gathered for the whole group up front, because each of the candidate's texts is checked
    // against all the other rows.
    for (const Tappable* other : sharing) texts[other] = rowTexts(*other, sharing);
    for (const auto& text : texts[&candidate]) {
        const bool elsewhere = std::any_of(sharing.begin(), sharing.end(), [&](const Tappable* other) {
            const auto& shown = texts[other];
            return other != &candidate && std::find(shown.begin(), shown.end(), text) != shown.end();
        });
        if (!elsewhere) return text;
    }
    return {};
}

}  // namespace

std::vector<SceneObjectPtr> childrenOf(const SceneObjectPtr& object) {
    std::vector<SceneObjectPtr> children;
    const auto transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i) children.push_back(transform->getChild(i)->sceneObject());
    return children;
}

std::vector<SceneObjectPtr> activePanels() {
    std::vector<SceneObjectPtr> panels;
    const auto& root = LumHost::UI::UIController::instance().uiRoot();
    // The root may be gone or inactive, for which the answer is an empty list.
    if (!Platform::exists(root) || !root->activeInHierarchy()) return panels;
    // The loading screen is left out, so its objects do not count as a panel.
    for (const auto& panel : childrenOf(root))
        if (panel && panel->activeInHierarchy() && panel->name() != "LoadingUI") panels.push_back(panel);
    return panels;
}

bool popupShown() { return !LumHost::UI::UIController::instance().popupUIStack().empty(); }

std::vector<SceneObjectPtr> touchablePanels() {
    auto panels = activePanels();
    // Without a popup, all active panels can be touched. With one, just the panels bearing its
    // registered name stay; if the registry has no name for it, the result is empty and no button
    // can be pressed.
    const auto top = LumHost::UI::UIController::instance().popupUIStack().peek();
    if (!top) return panels;
    const std::string name = Brask::Quarvel::PanelModels::instance().nameOf(*top);
    std::erase_if(panels, [&](const SceneObjectPtr& panel) { return name.empty() || panel->name() != name; });
    return panels;
}

std::vector<Tappable> tappableButtons() {
    std::vector<Tappable> buttons;
    for (const auto& panel : touchablePanels()) {
        std::vector<SceneObjectPtr> found;
        collect<Platform::Button>(panel, found);
        for (const auto& button : found) {
            Tappable tappable{panel->name(), button, {}};
            // Climbs from the button's parent up to and including the panel, which sets the
            // nearest-first order the naming relies on. Objects above the panel are left out.
            for (auto above = button->transform()->parent(); above; above = above->parent()) {
                tappable.ancestors.push_back(above->sceneObject());
                if (above->sceneObject() == panel) break;
            }
            buttons.push_back(std::move(tappable));
        }
    }
    return buttons;
}

std::vector<std::string> tapNames(const std::vector<Tappable>& buttons) {
    std::map<std::string, Group> byName;
    for (const auto& candidate : buttons) byName[candidate.button->name()].push_back(&candidate);
    std::map<std::string, std::size_t> seen;
    std::vector<std::string> names;
    for (const auto& candidate : buttons) {
        const std::string& own = candidate.button->name();
        const auto& sharing = byName[own];
        // Counted for each button, also those that get a better name below. If the first of three
        // "buy" buttons is named by its row, the second can still become "buy#2", so the number is
        // its place among all the buttons called that.
        ++seen[own];
        // The forms are tried from plainest to last resort: the bare name if it is unique, then an
        // ancestor's name, then a text of the row, then the number. Two "buy" buttons below "gold"
        // and "gems" become "gold/buy" and "gems/buy".
        if (sharing.size() == 1) {
            names.push_back(own);
        } else if (const std::string above = distinctAncestor(candidate, sharing); !above.empty()) {
            names.push_back(above + "/" + own);
        } else if (const std::string row = distinctRowText(candidate, sharing); !row.empty()) {
            names.push_back(row + "/" + own);
        } else {
            names.push_back(fmt::format("{}#{}", own, seen[own]));
        }
    }
    return names;
}

std::vector<const Tappable*> tapMatches(const std::vector<Tappable>& buttons, const std::string& name) {
    // A name exactly as tapNames() gives it settles the matter with one button, before the looser
    // search below can find several.
    const auto names = tapNames(buttons);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return {&buttons[i]};
    std::vector<const Tappable*> matches;
    // Split at the last slash, since the front part may contain one too: "a/b/buy" looks for "buy"
    // below an object called "a/b".
    const auto slash = name.rfind('/');
    for (const auto& candidate : buttons) {
        const std::string& own = candidate.button->name();
        // A bare name matches all buttons that bear it, so the result can hold several, and an
        // unknown name gives none. The npos test comes before substr, because npos + 1 wraps to 0
        // and would take the whole name as the button's.
        if (name == own || (slash != std::string::npos && name.substr(slash + 1) == own &&
                            isBelow(candidate, name.substr(0, slash))))
            matches.push_back(&candidate);
    }
    return matches;
}

}  // namespace Tolvenar
