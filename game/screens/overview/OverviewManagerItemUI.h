#pragma once

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Registration.h"
#include "game/profile/inventory/ManagerItem.h"
#include "game/screens/inventory/cards/ManagerItemUI.h"
#include "game/screens/overview/OverviewRow.h"

namespace Brask::Quarvel {

// The mine overview's slot of a station's manager (the bank's or the
// warehouse's): the card of the manager at the post, or `empty`; the
// station's level ("level", decimal text) and its idle rate
// ("currencySpeed", a `BigIntFloat`), which follows the station's rate of the
// current world and the current world itself for the row's life.
// Main thread only.
template <ManagerStation station>
class OverviewManagerItemUI final : public OverviewRow<AssignedManagerItem<station>> {
public:
    static constexpr const char* levelLabel = "level";
    static constexpr const char* currencySpeedLabel = "currencySpeed";

    // Mounted, following the rates, with the current world's rate.
    [[nodiscard]] static std::shared_ptr<OverviewManagerItemUI> create();

    // The station's rate in worldID (0 when none is known).
    void UpdateIdleCashRate(const std::string& worldID);
    // The card of the manager at the current world's post, `exist`, or
    // `empty` without one; and the station's level.
    void showAssigned();

private:
    void follow();

    LumEngine::concurrent::RegistrationPtr onRateReg_;
    LumEngine::concurrent::RegistrationPtr onWorldReg_;
};

extern template class OverviewManagerItemUI<ManagerStation::Bank>;
extern template class OverviewManagerItemUI<ManagerStation::Elevator>;

using OverviewBankManagerItemUI = OverviewManagerItemUI<ManagerStation::Bank>;
using OverviewElevatorManagerItemUI = OverviewManagerItemUI<ManagerStation::Elevator>;

}  // namespace Brask::Quarvel
