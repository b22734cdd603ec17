/*
 * Runs the skill button's countdown for the manager standing at a station. A click only invokes
 * the skill; the countdown begins when the inventory reports a changed start stamp on that
 * manager's item. startSkill times the skill and chains to startCooldown, which ends in the ready
 * state, while update picks the right stage from the item when the post changes. Both stages use
 * the button's one timer, so each start sets its own callback first.
 */
#include "game/mine/managers/StationSkillButton.h"

#include <utility>

#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/PanelParts.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"

namespace Brask::Quarvel {

namespace {

template <ManagerStation station>
const auto& managers() {
    if constexpr (station == ManagerStation::Elevator) return InventoryController::instance().elevatorManagerSeq;
    else return InventoryController::instance().bankManagerSeq;
}

template <ManagerStation station>
auto infoOf(const std::string& id) {
    if constexpr (station == ManagerStation::Elevator) return ElevatorManagerInfoManager::instance()->get(id);
    else return BankManagerInfoManager::instance()->get(id);
}

}  // namespace

template <ManagerStation station>
std::shared_ptr<StationSkillButton<station>> StationSkillButton<station>::create(std::function<ItemPtr()> standing,
                                                                                 std::function<void()> invoke,
                                                                                 bool quietOnReset) {
    // Built first and wired after: the handlers need a weak reference, and none exists until a
    // shared_ptr owns the object.
    auto self = std::make_shared<StationSkillButton>(Token{}, std::move(standing), std::move(invoke));
    // The part owns the button that holds the click handler, so a strong capture there would form
    // a cycle and neither would be freed.
    const std::weak_ptr<StationSkillButton> weak = self;
    self->button->setLeftClick([weak] {
        if (const auto part = weak.lock()) part->onClick();
    });
    self->onManagerUpdatedReg_ = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::int32_t, ItemPtr>(
        *managers<station>(), [weak, quietOnReset](std::int32_t, const ItemPtr& updated, const ItemPtr& old) {
            const auto part = weak.lock();
            if (!part || !updated || !old || (quietOnReset && isResettingUser())) return;
            const ItemPtr standing = part->standing_();
            // Asked at the time of the update, so a skill stamp on an owned manager who is not at
            // the post is passed over.
            if (!standing || standing->itemID != updated->itemID) return;
            // Other edits of the item leave the stamp alone and must not restart a countdown
            // already running.
            if (old->lastSkillInvokedTime == updated->lastSkillInvokedTime) return;
            part->startSkill(updated, false);
        });
    return self;
}

template <ManagerStation station>
StationSkillButton<station>::StationSkillButton(Token, std::function<ItemPtr()> standing, std::function<void()> invoke)
    : standing_(std::move(standing)), invoke_(std::move(invoke)) {
    activeFx->setEnabled(false);
}

template <ManagerStation station>
void StationSkillButton<station>::update() {
    const ItemPtr item = standing_();
    if (!item) {
        // The icon is left as it was, since there is no item to take one from.
        button->setCurrentState(SkillButtonState::skillButton);
        return;
    }
    if (item->isCoolingDown())
        startCooldown(item->getCooldownTimeLeft());
    else if (item->isSkillActive())
        startSkill(item, true);
    else
        button->setCurrentState(SkillButtonState::skillButton);
    // Outside the branches, so the icon is set at every stage; without a row the old one stays.
    if (const auto row = infoOf<station>(item->id)) button->setSkillBtnIcon(row->attribute);
}

template <ManagerStation station>
void StationSkillButton<station>::startSkill(const ItemPtr& item, bool restore) {
    activeFx->setEnabled(true);
    button->setCurrentState(SkillButtonState::activated);
    // The whole cool-down, even on a restore: with 20 of 60 seconds left and a 300-second
    // cool-down, the timer runs 20 and then 300.
    const double cooldown = item->cooldownDuration();
    // The timer's callbacks live in the published map: they must not keep this alive.
    const std::weak_ptr<StationSkillButton> weak = this->weak_from_this();
    button->setTimerUpCallback([weak, cooldown] {
        if (const auto part = weak.lock()) part->startCooldown(cooldown);
    });
    button->startTimer(restore ? item->getSkillActiveTimeLeft() : item->skillDuration());
}

template <ManagerStation station>
void StationSkillButton<station>::startCooldown(double seconds) {
    activeFx->setEnabled(false);
    // The cool-down shows the same `activated` face as the running skill; the glow being off sets
    // it apart.
    button->setCurrentState(SkillButtonState::activated);
    const std::weak_ptr<StationSkillButton> weak = this->weak_from_this();
    button->setTimerUpCallback([weak] {
        if (const auto part = weak.lock()) part->button->setCurrentState(SkillButtonState::skillButton);
    });
    button->startTimer(seconds);
}

template <ManagerStation station>
void StationSkillButton<station>::onClick() {
    const ItemPtr item = standing_();
    // Does not touch the button itself: the stamp written by the skill's start comes back through
    // the inventory handler, which begins the countdown.
    if (item && !item->isSkillActive() && !item->isCoolingDown()) invoke_();
}

template <ManagerStation station>
void StationSkillButton<station>::onManagerChanged(SetCharacterButtonElement& slot, bool exists) {
    slot.setCurrentState(exists ? SetCharacterButtonState::exist : SetCharacterButtonState::empty);
    button->setEnabled(exists);
    // Off before update(), which turns the glow on again when the manager's skill is still
    // running.
    activeFx->setEnabled(false);
    if (exists) update();
}

template class StationSkillButton<ManagerStation::Elevator>;
template class StationSkillButton<ManagerStation::Bank>;

}  // namespace Brask::Quarvel
