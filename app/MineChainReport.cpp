/*
 * Turns the mine's stations into text lines and tappable button names, and carries out taps on
 * those names. The lines come from the station controllers and from the widgets on their panels.
 * Listing and tapping share stationButtons, skillsSeen and the name constants, so a name is
 * accepted under the same conditions that list it. Nothing is cached: each call looks the
 * controllers up again, so a name listed earlier can be refused later. Skill buttons go through
 * the controllers, the other buttons through their widgets' click callbacks.
 */
#include "app/MineChainReport.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "framework/ui/scope/OnElementCallback.h"
#include "framework/ui/timer/TimerFormatter.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/bank/BankUIPanel.h"
#include "game/mine/delivery/DeliveryController.h"
#include "game/mine/delivery/TransporterController.h"
#include "game/mine/elevator/ElevatorController.h"
#include "app/ScreenReport.h"
#include "app/TouchableUI.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/mine/warehouse/WarehouseUIPanel.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/flow/DevStateMachine.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/RichText.h"

namespace Tolvenar {

namespace {

using namespace Brask::Quarvel;

// Whether the mine's camera shows its world (off under the screens that hide it).
bool mineSeen() {
    const auto mine = QuarvelController::instance();
    // The camera object is asked for its state only once both the mine and the camera are known to
    // exist.
    return mine && Platform::exists(mine->mainCam) && mine->mainCam->activeSelf();
}

// The skill buttons stand in the mine's world: seen only through its camera, and covered by a popup.
bool skillsSeen() { return mineSeen() && !popupShown(); }

// These names are both listed and compared on a tap, so the two sides must keep using the same
// constants.
constexpr const char* kElevatorSkill = "elevatorManagerSkillBtn";
constexpr const char* kBankSkill = "bankManagerSkillBtn";
constexpr const char* kElevatorSlot = "ElevatorManagerPlaceholder";
constexpr const char* kBankSlot = "BankManagerPlaceholder";
constexpr const char* kElevatorLevel = "btn_lv_elevator";
constexpr const char* kBankLevel = "btn_lv_bank";
constexpr const char* kBoostBadge = "boost_buff_icon";

// What the widget does on a tap: the published click.
bool clickSlot(const LumHost::UI::ButtonElement& slot) {
    LumEngine::Dynamic published;
    // False means that the widget has published no click. True means that a value was there, even
    // if it unboxes to an empty callback and nothing runs.
    if (!slot.tryGetValue("leftClickCallback", published)) return false;
    if (const auto click = LumHost::UI::unboxCallback(published)) click(LumEngine::Dynamic(), {});
    return true;
}

const char* elevatorState(std::int32_t id) {
    // The position in the table is the state's id, so the order must follow the elevator's state
    // ids. A new state needs an entry here and a higher bound below.
    static const char* const names[] = {"Idle",          "UpdateStatus",  "MoveToFloor", "LoadMoney",
                                        "MoveToWarehouse", "OffloadMoney", "CleanUp"};
    return id >= 0 && id < 7 ? names[id] : "?";
}

const char* transporterState(std::int32_t id) {
    static const char* const names[] = {"Idle",       "UpdateStatus", "MoveToWarehouse", "LoadMoney",
                                        "MoveToBank", "OffloadMoney", "CleanUp"};
    // The bound keeps unknown ids, and the -1 that stateOf gives, out of the table.
    return id >= 0 && id < 7 ? names[id] : "?";
}

template <class Machine>
std::int32_t stateOf(Machine& machine) {
    const auto& state = machine.currentState();
    // A machine that has not entered a state yet yields -1, which the name tables print as "?".
    return state ? state->stateId() : -1;
}

std::string minutesAndSeconds(double seconds) {
    // Rounds up, so a started second still counts: 64.2 becomes 65 and prints 01:05, and 00:00
    // appears only at zero or below. Minutes do not roll over into hours: 3700 seconds print
    // 61:40.
    const auto whole = static_cast<std::int64_t>(std::ceil(std::max(0.0, seconds)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// "ready", "running 01:05 left" or "cooling down 11:50 left".
std::string skillText(const CharacterItem& item) {
    // Running is tested before cooling down, so an item for which both hold reads as running.
    if (item.isSkillActive()) return "running " + minutesAndSeconds(item.getSkillActiveTimeLeft()) + " left";
    if (item.isCoolingDown()) return "cooling down " + minutesAndSeconds(item.getCooldownTimeLeft()) + " left";
    return "ready";
}

// The countdown's start as its widget shows it, in the timer's own format.
std::string countdownText(const LumHost::UI::CountdownTimer& timer) {
    const Platform::TimeSpan span = Platform::TimeSpan::fromSeconds(timer.duration());
    const auto formatter =
        timer.get("timeFormatter").as<std::shared_ptr<const LumHost::UI::CountdownTimer::Formatter>>();
    // Without a formatter the plain seconds are shown, rounded up: 12.3 gives "13s".
    if (!formatter) return fmt::format("{}s", static_cast<std::int64_t>(std::ceil(timer.duration())));
    std::string text;
    // The formatter picks a format string for this span; the parser splits it into literals, and
    // each one is evaluated against the same span and joined in order.
    for (const auto& literal : LumHost::UI::TimerFormatter::parse((*formatter)(span))) text += literal->evaluate(span);
    return text;
}

// "level 11", "level MAX", with " (arrow)" while the next level is affordable.
// "level ?" before the station was first initialised.
std::string levelText(const LevelUpButtonElement& button) {
    LumEngine::Dynamic level;
    // The level is published as text, which is why "MAX" needs no case of its own.
    const std::string shown = button.tryGetValue("level", level) ? level.as<std::string>() : "?";
    return fmt::format("level {}{}", shown, button.arrowEnabled() ? " (arrow)" : "");
}

// The panel's skill button: its countdown while it runs or cools down.
// What the panel's skill button counts down on screen: the label its timer
// binder writes below the station's object; before that, the published time.
template <class Button>
std::string panelSkillText(const Platform::Behaviour& station, std::string_view label, const Button& button) {
    // Outside the activated state the button counts nothing down, and the empty text leaves the
    // post's line without this part.
    if (button.currentState() != SkillButtonState::activated) return "";
    const auto shown = station.transform()->find(label);
    const auto text = shown ? shown->template getComponent<Platform::RichText>() : nullptr;
    // The label counts only while the timer is active and its text has been replaced; "MmSs" is
    // taken as the text not yet written. Otherwise the line falls back to the timer's duration.
    const bool counting = text && button.timer->active() && text->text != "MmSs";
    return fmt::format(", panel countdown {}", counting ? text->text : countdownText(*button.timer));
}

template <class Item, class Button>
std::string postLine(const char* post, const std::shared_ptr<const Item>& item, const Platform::Behaviour& station,
                     std::string_view label, const Button& panelButton, const char* button) {
    // An empty post returns before the panel's button is looked at.
    if (!item) return fmt::format("{}: empty", post);
    // A null button name drops the bracketed part but keeps the rest of the line, so the skill's
    // state can be read even when it cannot be tapped.
    return fmt::format("{}: {} skill {}{}{}", post, item->id, skillText(*item),
                       panelSkillText(station, label, panelButton),
                       button != nullptr ? fmt::format(" [{}]", button) : std::string());
}

}  // namespace

void appendMineChain(ScreenReport& report) {
    // Both lists go behind what the report already holds; the strings are moved because the lists
    // are temporary.
    for (auto& line : mineChainLines()) report.mine.push_back(std::move(line));
    for (auto& name : mineChainButtons()) report.mineButtons.push_back(std::move(name));
}

std::vector<std::string> mineChainLines() {
    std::vector<std::string> lines;
    const auto elevator = ElevatorController::instance();
    const auto warehouse = WarehouseController::instance();
    const auto bank = BankController::instance();
    const auto delivery = DeliveryController::instance();
    // The mine and its four controllers must be there together, so a half-built mine gives an
    // empty list and not a partial chain.
    if (!QuarvelController::instance() || !elevator || !warehouse || !bank || !delivery) return lines;
    lines.push_back(fmt::format("elevator: {} floor {} cargo {} of {}", elevatorState(stateOf(elevator->stateMachine())),
                                elevator->nextFloorNo(), elevator->currentMoneyLoaded().get_str(),
                                elevator->maxLoad().get_str()));
    const auto& warehousePanel = *warehouse->uiPanel();
    // The elevator's level sits on the warehouse's panel: its warehouseUpgradeBtn is the widget
    // that is tapped as btn_lv_elevator.
    lines.push_back(fmt::format("warehouse: {}, elevator {}", warehouse->currentMoneyStored().get_str(),
                                levelText(*warehousePanel.warehouseUpgradeBtn)));
    std::int32_t number = 0;
    // Transporters are numbered from 1 in list order, so a number names a position in the list and
    // not a fixed transporter.
    for (const auto& transporter : delivery->transporterCtrlList())
        lines.push_back(fmt::format("transporter {}: {} cargo {}", ++number,
                                    transporterState(stateOf(transporter->stateMachine())),
                                    transporter->currentMoneyLoaded().get_str()));
    const auto& bankPanel = *bank->uiPanel();
    const auto& boostTimer = *bankPanel.activeLeastTimeBoostTimer;
    // The boost part appears only while the timer is enabled.
    lines.push_back(fmt::format("bank: {}{}", levelText(*bankPanel.bankUpgradeBtn),
                                boostTimer.enabled() ? ", next boost ends in " + countdownText(boostTimer) : ""));
    const auto& elevatorManager = warehouse->elevatorManagerCtrl();
    // A skill button is named only where it can be tapped.
    const bool seen = skillsSeen();
    // The manager controller may be missing; a null item then prints the post as empty.
    lines.push_back(postLine("elevator manager", elevatorManager ? elevatorManager->manager() : nullptr, *warehouse,
                             "btn_skill_elevator/timer", *warehousePanel.elevatorManagerSkill->button,
                             seen ? kElevatorSkill : nullptr));
    const auto& bankManager = bank->bankManagerCtrl();
    lines.push_back(postLine("bank manager", bankManager ? bankManager->manager() : nullptr, *bank,
                             "btn_skill_bank/timer", *bankPanel.bankManagerSkill->button, seen ? kBankSkill : nullptr));
    return lines;
}

namespace {

// A button of the stations in the mine's world, with the widget a tap clicks.
struct StationButton {
    std::string name;
    // Shared ownership keeps the widget alive while its click runs, even if that click rebuilds
    // the panel.
    std::shared_ptr<LumHost::UI::ButtonElement> widget;
};

// The buttons of the stations that open a screen or a popup: only from the
// mine screen, as the floors' buttons, and none under a popup.
std::vector<StationButton> stationButtons() {
    std::vector<StationButton> buttons;
    const auto warehouse = WarehouseController::instance();
    const auto bank = BankController::instance();
    if (!QuarvelController::instance() || !warehouse || !bank || popupShown() ||
        DevStateMachine::instance().currentState() != TzState::Quarvel_Battle)
        return buttons;
    const auto& warehousePanel = *warehouse->uiPanel();
    const auto& bankPanel = *bank->uiPanel();
    const auto add = [&buttons](std::string name, const std::shared_ptr<LumHost::UI::ButtonElement>& widget) {
        // A widget that is disabled or not interactable is left out, so its name can be neither
        // listed nor tapped.
        if (widget->enabled() && widget->interactable()) buttons.push_back({std::move(name), widget});
    };
    add(kElevatorSlot, warehousePanel.elevatorManagerBtn);
    add(kElevatorLevel, warehousePanel.warehouseUpgradeBtn);
    add(kBankSlot, bankPanel.bankManagerBtn);
    add(kBankLevel, bankPanel.bankUpgradeBtn);
    const auto& badges = *bankPanel.boostIconSeq;
    // A single badge keeps the plain name. With two, the names are boost_buff_icon#1 and
    // boost_buff_icon#2, and the plain name matches nothing.
    for (std::int32_t i = 0; i < badges.count(); ++i)
        add(badges.count() == 1 ? std::string(kBoostBadge) : fmt::format("{}#{}", kBoostBadge, i + 1),
            badges.get(i)->boostIconBtn);
    return buttons;
}

}  // namespace

std::vector<std::string> mineChainButtons() {
    std::vector<std::string> names;
    const auto warehouse = WarehouseController::instance();
    const auto bank = BankController::instance();
    if (!QuarvelController::instance() || !warehouse || !bank) return names;
    for (auto& button : stationButtons()) names.push_back(std::move(button.name));
    // Skill buttons ask for the mine's camera and no popup, not for the mine screen's state as the
    // station buttons do. One is listed even while its skill runs or cools down.
    if (skillsSeen() && warehouse->isElevatorManagerExist()) names.emplace_back(kElevatorSkill);
    if (skillsSeen() && bank->isBankManagerExist()) names.emplace_back(kBankSkill);
    return names;
}

bool tapMineChainButton(const std::string& name) {
    // The list is built anew for the tap, so the widget is checked as it is now. Skill names are
    // not in it and fall through to the code below.
    for (const auto& button : stationButtons())
        if (button.name == name) return clickSlot(*button.widget);
    const auto ready = [](const auto& manager) {
        const auto& item = manager ? manager->manager() : nullptr;
        // A missing manager controller or an empty post counts as not ready.
        return item && !item->isSkillActive() && !item->isCoolingDown();
    };
    if ((name == kElevatorSkill || name == kBankSkill) && !skillsSeen()) return false;
    if (name == kElevatorSkill) {
        const auto warehouse = WarehouseController::instance();
        if (!warehouse || !warehouse->isElevatorManagerExist()) return false;
        // A tap during the skill or its cooldown starts nothing but still returns true, because
        // the button was there to be tapped.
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
