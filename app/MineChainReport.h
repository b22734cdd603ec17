#pragma once

#include <string>
#include <vector>

namespace Tolvenar {

struct ScreenReport;

// Appends the chain's lines and skill buttons to the report's mine listing.
void appendMineChain(ScreenReport& report);

// The production chain as the play screen lists it, below the floors: the
// elevator, the warehouse, each transporter, the bank and the two manager
// posts with their skill buttons. Empty while no mine is built.
[[nodiscard]] std::vector<std::string> mineChainLines();

// The skill buttons of the manager posts: "elevatorManagerSkillBtn" and
// "bankManagerSkillBtn". Starts the skill when it is ready; true when name
// is one of them and its manager stands at its post. From the mine screen,
// the stations' buttons: the posts' slots, "ElevatorManagerPlaceholder" and
// "BankManagerPlaceholder" (the manager inventories), the level buttons,
// "btn_lv_elevator" and "btn_lv_bank" (the upgrade screens), and the bank's
// boost badges, "boost_buff_icon" (numbered when several: the boost
// overview). None while a popup covers the mine.
bool tapMineChainButton(const std::string& name);

// The names tapMineChainButton takes now.
[[nodiscard]] std::vector<std::string> mineChainButtons();

}  // namespace Tolvenar
