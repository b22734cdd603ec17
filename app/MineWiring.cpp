#include "app/MineWiring.h"

#include <string>
#include <vector>

#include "game/mine/MineComponentTypes.h"
#include "game/mine/root/BattleStates.h"
#include "platform/Engine.h"

namespace Tolvenar {

void MineWiring::install() {
    Brask::Quarvel::addMineComponentTypes();
    Brask::Quarvel::installBattleStates();
    // Replaces the start-up's empty battle scene: the mine's root is in this template.
    Platform::Engine::current().scenes().registerScene("lim_battle", std::vector<std::string>{"Scenes/lim_battle/Mine"});
}

}  // namespace Tolvenar
