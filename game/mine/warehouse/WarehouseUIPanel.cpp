#include "game/mine/warehouse/WarehouseUIPanel.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {

std::shared_ptr<WarehouseUIPanel> WarehouseUIPanel::create(WarehouseController& warehouse) {
    auto panel = std::make_shared<WarehouseUIPanel>(Token{}, warehouse);
    panel->detach_ = LumEngine::observable::Observable::attachSubMap(panel, panel->teleportAnim, std::string("teleporter"));
    return panel;
}

WarehouseUIPanel::WarehouseUIPanel(Token, WarehouseController& warehouse) : warehouse_(warehouse) {
    onCurrentMoneyStoredUpdatedReg_ = warehouse.currentMoneyStoredSeq()->onUpdated().register_(
        [this](std::int32_t, const mpz_class&, const mpz_class&) { showMoney(); });
}

WarehouseUIPanel::~WarehouseUIPanel() {
    if (detach_) detach_();
}

void WarehouseUIPanel::initialize() {
    showMoney();
    setOffloadMoneyAnimEnabled(false);
}

void WarehouseUIPanel::showMoney() { setProperty("money", BigIntHelper::toDisplayString(warehouse_.currentMoneyStored())); }

void WarehouseUIPanel::setOffloadMoneyAnimEnabled(bool enabled) {
    teleporting_ = enabled;
    teleportAnim->setParameter("enable", enabled);
}

}  // namespace Brask::Quarvel
