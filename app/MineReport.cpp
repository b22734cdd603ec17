/*
 * Turns the built mine floors into report lines and tappable buttons. Both outputs start from the
 * same top-first list of floors, fetched anew on each call, and branch on the floor panel's
 * current state: working floors tell of tower, monsters and pile, unbought ones of the step their
 * locked or blocked face is in. The lines need only a built mine, while the buttons also need the
 * mine screen to be current and no popup shown. Nothing is kept between calls, so a listed button
 * holds its widget weakly and may outlive it.
 */
#include "app/MineReport.h"
#include "app/TouchableUI.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "framework/foundation/ToText.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "framework/ui/timer/TimerFormatter.h"
#include "game/mine/floor/FloorBlockedUI.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/floor/FloorLockedUI.h"
#include "game/mine/floor/FloorNormalUI.h"
#include "game/mine/monster/MonsterController.h"
#include "game/mine/root/BattleStates.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/towers/TowerController.h"
#include "game/shell/flow/DevStateMachine.h"

namespace Tolvenar {

namespace {

using Brask::Quarvel::FloorController;
using Brask::Quarvel::FloorType;

// The built floors, top first; none without a mine.
std::vector<std::shared_ptr<FloorController>> builtFloors() {
    std::vector<std::shared_ptr<FloorController>> floors;
    const auto root = Brask::Quarvel::QuarvelController::instance();
    if (!root) return floors;
    // Floor numbers start at 1 and include the total. A number without a controller is skipped, so
    // the list can be shorter than the total and an index in it is not a floor number.
    for (std::int32_t floor = 1; floor <= root->getTotalFloorNum(); ++floor)
        if (const auto& built = root->getFloorController(floor)) floors.push_back(built);
    return floors;
}

// The widget's state as the player reads it: an unlock playing is already a normal floor.
std::string stateOf(const FloorController& floor) {
    const FloorType state = floor.floorUIPanel()->currentState();
    return LumEngine::toText(state == FloorType::unlock ? FloorType::normal : state);
}

// What a floor not bought yet shows: "(nextFloor)", "(canRemove)", "(removeProcess, 59m50s left)"...
std::string faceOf(const FloorController& floor) {
    const auto& panel = *floor.floorUIPanel();
    if (panel.currentState() == FloorType::locked)
        return fmt::format(" ({})", LumEngine::toText(panel.floorLockedUI()->floorLockedState->currentState()));
    if (panel.currentState() != FloorType::blocked) return "";
    const auto& face = *panel.floorBlockedUI();
    const auto step = face.floorBlockedState->currentState();
    const auto left = face.timeLeft();
    // The countdown belongs to the removeProcess step alone. Without a time left that step falls
    // back to its bare name, which also keeps the lines below from reading an empty value.
    if (step != Brask::Quarvel::FloorBlockedUI::FloorBlockedState::removeProcess || !left)
        return fmt::format(" ({})", LumEngine::toText(step));
    // Whole seconds, as the countdown on screen rounds them.
    const auto shown = Platform::TimeSpan::fromSeconds(std::ceil(left->totalSeconds()));
    std::string text;
    // The format is chosen from the rounded span and each parsed piece is evaluated on that same
    // span, so the two agree: 3589.2 seconds left become 3590 and read 59m50s.
    for (const auto& literal : LumHost::UI::TimerFormatter::parse(Brask::Quarvel::FloorBlockedUI::countdownFormat(shown)))
        text += literal->evaluate(shown);
    return fmt::format(" ({}, {} left)", LumEngine::toText(step), text);
}

// A tap is what the row's widget does: it calls the published click.
std::function<void()> tapOf(const std::shared_ptr<LumHost::UI::ButtonElement>& button) {
    // Weak, so that a button list held across frames does not keep a removed widget alive; tapping
    // one that is gone does nothing.
    const std::weak_ptr<LumHost::UI::ButtonElement> weak = button;
    return [weak] {
        const auto target = weak.lock();
        if (!target) return;
        // The callback is looked up at the tap, not when the list is made, so a click published in
        // between is the one that runs. A widget that publishes none ignores the tap.
        LumEngine::Dynamic published;
        if (!target->tryGetValue("leftClickCallback", published)) return;
        if (const auto click = LumHost::UI::unboxCallback(published)) click(LumEngine::Dynamic(), {});
    };
}

using ShownButton = std::pair<const char*, std::shared_ptr<LumHost::UI::ButtonElement>>;

// The buttons the face of a floor not bought yet shows now.
std::vector<ShownButton> purchaseButtons(const FloorController& floor) {
    using Brask::Quarvel::FloorBlockedUI;
    using Brask::Quarvel::FloorLockedUI;
    const auto& panel = *floor.floorUIPanel();
    if (panel.currentState() == FloorType::locked) {
        const auto& face = *panel.floorLockedUI();
        // Only the next floor is for sale; a locked floor in another step gives an empty list.
        if (face.floorLockedState->currentState() != FloorLockedUI::FloorLockedState::nextFloor) return {};
        return {{"btn_newshaft_soft", face.softCurrencyUnlockBtn}, {"btn_newshaft_hard", face.hardCurrencyUnlockBtn}};
    }
    if (panel.currentState() != FloorType::blocked) return {};
    const auto& face = *panel.floorBlockedUI();
    // Each removal step offers its own buttons, and the plain blocked step leaves the switch for
    // the empty list at the end.
    switch (face.floorBlockedState->currentState()) {
        case FloorBlockedUI::FloorBlockedState::canRemove:
            return {{"canRemoveBtn", face.removeBarrierBtn}};
        case FloorBlockedUI::FloorBlockedState::removeProcess:
            return {{"speedUpBtn", face.speedUpBtn}, {"watchAdBtn", face.watchAdBtn}};
        case FloorBlockedUI::FloorBlockedState::unlockFloor:
            return {{"unlockFloorBtn", face.unlockFloorBtn}};
        case FloorBlockedUI::FloorBlockedState::blocked:
            break;
    }
    return {};
}

std::string towerOf(const FloorController& floor) {
    const auto& tower = floor.towerCtrl();
    return tower ? fmt::format("tower {} level {}", tower->towerID(), tower->level()) : std::string("no tower");
}

long aliveMonsters(const FloorController& floor) {
    const auto& monsters = floor.monsterCtrlList();
    // The list can also hold monsters that are no longer alive, so its size is not this count.
    return std::count_if(monsters.begin(), monsters.end(), [](const auto& monster) { return monster->isAlive(); });
}

// The mine screen's state object, while it is the current state.
std::shared_ptr<Brask::Quarvel::BattleState> openMineScreen() {
    auto& flow = Brask::Quarvel::DevStateMachine::instance();
    // The current state is checked first, so a battle state object the machine may still hold does
    // not pass for an open screen.
    if (flow.currentState() != Brask::Quarvel::TzState::Quarvel_Battle) return nullptr;
    return flow.machine()->getStateAs<Brask::Quarvel::BattleState>(Brask::Quarvel::TzState::Quarvel_Battle);
}

}  // namespace

std::vector<std::string> MineReport::floors() {
    std::vector<std::string> lines;
    // With floors present the first line names the world and is not a floor line; without any, the
    // result stays empty.
    const auto built = builtFloors();
    // The world the mine is built for: travel changes it.
    if (!built.empty()) lines.push_back(fmt::format("world {}", Brask::Quarvel::QuarvelController::mapID()));
    for (const auto& floor : built) {
        const std::string head = fmt::format("floor {}: {}{}", floor->floor(), stateOf(*floor), faceOf(*floor));
        // A floor not bought yet holds nothing: its state says it all.
        const FloorType state = floor->floorUIPanel()->currentState();
        // This asks for an empty monster list, not for zero living ones: a floor whose monsters
        // are all dead still counts as holding something and gets the full line.
        const bool empty = !floor->towerCtrl() && floor->monsterCtrlList().empty() && !floor->isMoneyLeft();
        if ((state == FloorType::locked || state == FloorType::blocked) && empty) {
            lines.push_back(head);
            continue;
        }
        lines.push_back(fmt::format("{}, {}, monsters {}, pile {}", head, towerOf(*floor), aliveMonsters(*floor),
                                    floor->currentMoney().get_str()));
    }
    return lines;
}

std::vector<MineReport::Button> MineReport::buttons() {
    std::vector<Button> found;
    // A popup covers the mine.
    if (!openMineScreen() || popupShown()) return found;
    for (const auto& floor : builtFloors()) {
        // The prefix keeps equal widget names apart: the upgrade button on floor 3 becomes
        // "floor3/btn_lv_tower".
        const std::string prefix = fmt::format("floor{}/", floor->floor());
        // The working face shows while the floor unlocks, too.
        const FloorType state = floor->floorUIPanel()->currentState();
        if (state != FloorType::normal && state != FloorType::unlock) {
            // The widgets come from the step the face is in, and those that cannot be pressed now
            // are dropped here.
            for (const auto& [key, button] : purchaseButtons(*floor))
                if (button->interactable()) found.push_back({prefix + key, tapOf(button)});
            continue;
        }
        const auto& face = floor->floorUIPanel()->floorNormalUI();
        const ShownButton shown[] = {
            {"TowerPlaceholder", face->towerBtn},
            {"btn_lv_tower", face->towerUpgradeBtn},
            {"btn_skill_tower", face->towerSkillBtn->skillBtn},
            {"btn_lv_mineshaft", face->floorUpgradeBtn},
        };
        for (const auto& [key, button] : shown) {
            // The skill button's own map is inside the one its row hides.
            const bool hidden = !button->enabled() || (key == std::string_view("btn_skill_tower") && !face->towerSkillBtn->enabled());
            if (hidden || !button->interactable()) continue;
            found.push_back({prefix + key, tapOf(button)});
        }
    }
    return found;
}

std::string MineReport::text(const std::vector<std::string>& floors, const std::vector<std::string>& buttons) {
    std::string out;
    // The world line is in this list too, so it also gets the "mine: " prefix. Two empty lists
    // give an empty text.
    for (const auto& floor : floors) out += fmt::format("mine: {}\n", floor);
    for (const auto& button : buttons) out += fmt::format("  button: {}\n", button);
    return out;
}

}  // namespace Tolvenar
