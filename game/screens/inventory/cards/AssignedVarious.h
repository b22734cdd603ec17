#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/ui/state/StateControl.h"
#include "game/screens/inventory/cards/AssignedTowerItem.h"
#include "game/screens/inventory/cards/ManagerItemUI.h"

namespace Brask::Quarvel {

// Which assigned card shows.
LUM_ENUM(AssignedTowerEnum, std::int32_t, none = 0, mine = 1, bank = 2, elevator = 3)

// The inventory screen's slot of the item now assigned: the tower of the
// floor ("mine"), the bank's manager ("bank") or the warehouse's
// ("elevator"); its state says which shows. Main thread only.
class AssignedVarious final : public LumHost::UI::StateControl<AssignedTowerEnum> {
public:
    // In state `none`, the three cards mounted.
    [[nodiscard]] static std::shared_ptr<AssignedVarious> create();

    // Each binds its card to the item (the state is the caller's).
    void DisplayAssignedTower(const TowerItemPtr& tower) { assignedTower->updateItem(tower); }
    void DisplayAssignedBank(const BankManagerItemPtr& manager) { assignedBank->updateItem(manager); }
    void DisplayAssignedElevator(const ElevatorManagerItemPtr& manager) { assignedElevator->updateItem(manager); }

    const std::shared_ptr<AssignedTowerItem> assignedTower = AssignedTowerItem::create();
    const std::shared_ptr<AssignedBankItem> assignedBank = AssignedBankItem::create();
    const std::shared_ptr<AssignedElevatorItem> assignedElevator = AssignedElevatorItem::create();
};

}  // namespace Brask::Quarvel
