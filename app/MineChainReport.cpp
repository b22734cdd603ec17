#include "app/MineChainReport.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "game/mine/bank/BankController.h"
#include "game/mine/delivery/DeliveryController.h"
#include "game/mine/delivery/TransporterController.h"
#include "game/mine/elevator/ElevatorController.h"
#include "app/ScreenReport.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/root/StationsWiring.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/profile/UserProfileController.h"

namespace Tolvenar {

namespace {

using namespace Brask::Quarvel;

constexpr const char* kElevatorSkill = "elevatorManagerSkillBtn";
constexpr const char* kBankSkill = "bankManagerSkillBtn";

const char* elevatorState(std::int32_t id) {
    static const char* const names[] = {"Idle",          "UpdateStatus",  "MoveToFloor", "LoadMoney",
                                        "MoveToWarehouse", "OffloadMoney", "CleanUp"};
    return id >= 0 && id < 7 ? names[id] : "?";
}

const char* transporterState(std::int32_t id) {
    static const char* const names[] = {"Idle",       "UpdateStatus", "MoveToWarehouse", "LoadMoney",
                                        "MoveToBank", "OffloadMoney", "CleanUp"};
    return id >= 0 && id < 7 ? names[id] : "?";
}

template <class Machine>
std::int32_t stateOf(Machine& machine) {
    const auto& state = machine.currentState();
    return state ? state->stateId() : -1;
}

std::string minutesAndSeconds(double seconds) {
    const auto whole = static_cast<std::int64_t>(std::ceil(std::max(0.0, seconds)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// "ready", "running 01:05 left" or "cooling down 11:50 left".
std::string skillText(const CharacterItem& item) {
    if (item.isSkillActive()) return "running " + minutesAndSeconds(item.getSkillActiveTimeLeft()) + " left";
    if (item.isCoolingDown()) return "cooling down " + minutesAndSeconds(item.getCooldownTimeLeft()) + " left";
    return "ready";
}

template <class Item>
std::string postLine(const char* post, const std::shared_ptr<const Item>& item, const char* button) {
    if (!item) return fmt::format("{}: empty", post);
    return fmt::format("{}: {} skill {} [{}]", post, item->id, skillText(*item), button);
}

}  // namespace

void installMineChain() { installStationSeams(); }

void appendMineChain(ScreenReport& report) {
    for (auto& line : mineChainLines()) report.mine.push_back(std::move(line));
    for (auto& name : mineChainButtons()) report.mineButtons.push_back(std::move(name));
}

std::vector<std::string> mineChainLines() {
    std::vector<std::string> lines;
    const auto elevator = ElevatorController::instance();
    const auto warehouse = WarehouseController::instance();
    const auto bank = BankController::instance();
    const auto delivery = DeliveryController::instance();
    if (!QuarvelController::instance() || !elevator || !warehouse || !bank || !delivery) return lines;
    lines.push_back(fmt::format("elevator: {} floor {} cargo {} of {}", elevatorState(stateOf(elevator->stateMachine())),
                                elevator->nextFloorNo(), elevator->currentMoneyLoaded().get_str(),
                                elevator->maxLoad().get_str()));
    lines.push_back(fmt::format("warehouse: {}", warehouse->currentMoneyStored().get_str()));
    std::int32_t number = 0;
    for (const auto& transporter : delivery->transporterCtrlList())
        lines.push_back(fmt::format("transporter {}: {} cargo {}", ++number,
                                    transporterState(stateOf(transporter->stateMachine())),
                                    transporter->currentMoneyLoaded().get_str()));
    lines.push_back(
        fmt::format("bank: level {}", UserProfileController::instance().getBankLevel(QuarvelController::mapID())));
    const auto& elevatorManager = warehouse->elevatorManagerCtrl();
    lines.push_back(postLine("elevator manager", elevatorManager ? elevatorManager->manager() : nullptr, kElevatorSkill));
    const auto& bankManager = bank->bankManagerCtrl();
    lines.push_back(postLine("bank manager", bankManager ? bankManager->manager() : nullptr, kBankSkill));
    return lines;
}

std::vector<std::string> mineChainButtons() {
    std::vector<std::string> names;
    if (const auto warehouse = WarehouseController::instance(); warehouse && warehouse->isElevatorManagerExist())
        names.emplace_back(kElevatorSkill);
    if (const auto bank = BankController::instance(); bank && bank->isBankManagerExist()) names.emplace_back(kBankSkill);
    return names;
}

bool tapMineChainButton(const std::string& name) {
    const auto ready = [](const auto& manager) {
        const auto& item = manager ? manager->manager() : nullptr;
        return item && !item->isSkillActive() && !item->isCoolingDown();
    };
    if (name == kElevatorSkill) {
        const auto warehouse = WarehouseController::instance();
        if (!warehouse || !warehouse->isElevatorManagerExist()) return false;
        if (ready(warehouse->elevatorManagerCtrl())) warehouse->invokeElevatorManagerSkill();
        return true;
    }
    if (name == kBankSkill) {
        const auto bank = BankController::instance();
        if (!bank || !bank->isBankManagerExist()) return false;
        if (ready(bank->bankManagerCtrl())) bank->invokeBankManagerSkill();
        return true;
    }
    return false;
}

}  // namespace Tolvenar
