#include "app/MineReport.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "framework/foundation/ToText.h"
#include "game/mine/floor/FloorController.h"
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
    for (std::int32_t floor = 1; floor <= root->getTotalFloorNum(); ++floor)
        if (const auto& built = root->getFloorController(floor)) floors.push_back(built);
    return floors;
}

// The widget's state as the player reads it: an unlock playing is already a normal floor.
std::string stateOf(const FloorController& floor) {
    const FloorType state = floor.floorUIPanel()->currentState();
    return LumEngine::toText(state == FloorType::unlock ? FloorType::normal : state);
}

std::string towerOf(const FloorController& floor) {
    const auto& tower = floor.towerCtrl();
    return tower ? fmt::format("tower {} level {}", tower->towerID(), tower->level()) : std::string("no tower");
}

long aliveMonsters(const FloorController& floor) {
    const auto& monsters = floor.monsterCtrlList();
    return std::count_if(monsters.begin(), monsters.end(), [](const auto& monster) { return monster->isAlive(); });
}

// The mine screen's state object, while it is the current state.
std::shared_ptr<Brask::Quarvel::BattleState> openMineScreen() {
    auto& flow = Brask::Quarvel::DevStateMachine::instance();
    if (flow.currentState() != Brask::Quarvel::TzState::Quarvel_Battle) return nullptr;
    return flow.machine()->getStateAs<Brask::Quarvel::BattleState>(Brask::Quarvel::TzState::Quarvel_Battle);
}

}  // namespace

std::vector<std::string> MineReport::floors() {
    std::vector<std::string> lines;
    for (const auto& floor : builtFloors()) {
        const std::string head = fmt::format("floor {}: {}", floor->floor(), stateOf(*floor));
        // A floor not bought yet holds nothing: its state says it all.
        const FloorType state = floor->floorUIPanel()->currentState();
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
    const auto screen = openMineScreen();
    if (!screen) return found;
    for (const auto& floor : builtFloors()) {
        if (floor->floorUIPanel()->currentState() != FloorType::normal) continue;
        const std::weak_ptr<FloorController> weak = floor;
        const std::string prefix = fmt::format("floor{}/", floor->floor());
        found.push_back({prefix + "tower", [screen, weak] {
                             const auto target = weak.lock();
                             if (!target) return;
                             if (target->towerCtrl())
                                 screen->onClickTowerUpgrade(target->towerCtrl());
                             else
                                 screen->onClickTower(target);
                         }});
        found.push_back({prefix + "upgrade", [screen, weak] {
                             if (const auto target = weak.lock()) screen->onClickFloorUpgrade(target);
                         }});
    }
    return found;
}

std::string MineReport::text(const std::vector<std::string>& floors, const std::vector<std::string>& buttons) {
    std::string out;
    for (const auto& floor : floors) out += fmt::format("mine: {}\n", floor);
    for (const auto& button : buttons) out += fmt::format("  button: {}\n", button);
    return out;
}

}  // namespace Tolvenar
