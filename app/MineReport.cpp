#include "app/MineReport.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "framework/foundation/ToText.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/mine/floor/FloorController.h"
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
    if (!openMineScreen()) return found;
    for (const auto& floor : builtFloors()) {
        if (floor->floorUIPanel()->currentState() != FloorType::normal) continue;
        const auto& face = floor->floorUIPanel()->floorNormalUI();
        const std::string prefix = fmt::format("floor{}/", floor->floor());
        const std::pair<const char*, std::shared_ptr<LumHost::UI::ButtonElement>> shown[] = {
            {"TowerPlaceholder", face->towerBtn},
            {"btn_lv_tower", face->towerUpgradeBtn},
            {"btn_skill_tower", face->towerSkillBtn->skillBtn},
            {"btn_lv_mineshaft", face->floorUpgradeBtn},
        };
        for (const auto& [key, button] : shown) {
            // The skill button's own map is inside the one its row hides.
            const bool hidden = !button->enabled() || (key == std::string_view("btn_skill_tower") && !face->towerSkillBtn->enabled());
            if (hidden || !button->interactable()) continue;
            const std::weak_ptr<LumHost::UI::ButtonElement> weak = button;
            // A tap is what the row's widget does: it calls the published click.
            found.push_back({prefix + key, [weak] {
                                 const auto target = weak.lock();
                                 if (!target) return;
                                 LumEngine::Dynamic published;
                                 if (!target->tryGetValue("leftClickCallback", published)) return;
                                 if (const auto click = LumHost::UI::unboxCallback(published)) click(LumEngine::Dynamic(), {});
                             }});
        }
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
