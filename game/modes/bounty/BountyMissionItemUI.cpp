/*
 * Builds the card of one offered bounty mission and carries a press of its start button through to
 * combat. The constructor resolves the record into `_record`, and the text, strength and click
 * methods test that optional first, so an unresolved record leaves them without effect. create()
 * mounts the parts, wires the button, then fills in the texts and the strength. A start runs from
 * the press through the tower picker to startMission, which pays the ticket and changes the state.
 */
#include "game/modes/bounty/BountyMissionItemUI.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/modes/bounty/BountyCombatInitializationStateParam.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/screens/GameForScreens.h"
#include "game/screens/inventory/picker/SelectTowerPopupUIPanel.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

// Neither factor is exact in single precision: 1.3F is about 1.29999995 and 0.7F about 0.69999999.
// As the fraction is cut for display, changing their type can change the number shown.
constexpr float kHardFactor = 1.3F;
constexpr float kEasyFactor = 0.7F;

// The picker's answer: the ticket is checked again, as the picker may have
// been open while the count changed.
void startMission(const BountyMissionItemInfo& mission, const std::vector<TowerItemPtr>& towers) {
    // Must come before the spending, or an empty choice would cost a ticket.
    if (towers.empty()) return;
    // The ticket is paid before the state changes, so a refused payment leaves the player on the
    // current screen.
    if (!BountyMissionController::instance().SpendTicket()) return;
    DevStateMachine::instance().goToState(TzState::Quarvel_BountyCombatInitialization,
                                          std::make_shared<BountyCombatInitializationStateParam>(towers, mission));
}

}  // namespace

BountyMissionItemUI::BountyMissionItemUI(const BountyMissionRecord& record)
    : record_(record), _difficulty(record.difficulty) {
    const auto offered = BountyMissionController::missionOf(record);
    if (!offered) {
        Platform::Debug::logError(fmt::format("No bounty mission {0} of difficulty {1} to show", record.index,
                                              LumEngine::enumName(record.difficulty)));
        // The child elements already exist through their member initialisers, so create() can
        // still mount them on an empty card.
        return;
    }
    _record = offered->mission;
    displayDifficulty_ = offered->displayDifficulty;
    titleImage_->setCurrentState(_record->enemyType);
    monsterSprite_->setSpriteName(_record->spriteName);
    std::vector<std::shared_ptr<RewardItemUI>> lines;
    for (const std::string& text : _record->rewardList) {
        // The try sits inside the loop so that one bad text costs only its own line: with three
        // rewards and an unreadable second, the card lists the first and third.
        try {
            lines.push_back(RewardItemUI::create(text));
        } catch (const LumEngine::LumException& error) {
            Platform::Debug::logError(std::string("A bounty reward cannot be shown: ") + error.what());
        }
    }
    rewardList_->setSequence(lines);
}

std::shared_ptr<BountyMissionItemUI> BountyMissionItemUI::create(const BountyMissionRecord& record) {
    auto card = std::make_shared<BountyMissionItemUI>(record);
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps live as long as the card.
    (void)attachSubMap(card, card->startButton_, std::string("start_btn"));
    (void)attachSubMap(card, card->monsterSprite_, std::string("monsterSprite"));
    (void)attachSubMap(card, card->titleImage_, std::string("titleImage"));
    (void)attachSubMap(card, card->rewardList_, std::string("rewardList"));
    // The button lives inside the card: the card is held weakly.
    card->startButton_->setLeftClick([weak = std::weak_ptr<BountyMissionItemUI>(card)] {
        if (const auto self = weak.lock()) self->onClickStartButton();
    });
    card->LocalizeText();
    card->CalculatePowerLevel();
    // Registering takes the shared pointer to the card, which the constructor does not have yet.
    LocalizationController::instance().registerTrigger(card);
    return card;
}

void BountyMissionItemUI::LocalizeText() {
    if (!_record) return;
    titleImage_->set(titleLabel, _record->displayMissionName.localized());
    set(actualDifficultyLabel, displayDifficulty_.localized());
    set(monsterNameLabel, _record->monsterName.localized());
}

BigIntFloat BountyMissionItemUI::displayedStrength(const BigIntFloat& strength, BountyMissionDifficulty difficulty) {
    switch (difficulty) {
        case BountyMissionDifficulty::hard:
            return BigIntFloat::Multiply(strength, kHardFactor);
        case BountyMissionDifficulty::easy:
            return BigIntFloat::Multiply(strength, kEasyFactor);
        // Any other difficulty shows the strength unscaled.
        default:
            return strength;
    }
}

void BountyMissionItemUI::CalculatePowerLevel() {
    if (!_record) return;
    // The strength is read at the moment of the call and not followed afterwards, so a change in
    // the towers needs another call.
    const BigIntFloat m = displayedStrength(
        BountyMissionController::instance().GetHighestLevelTowerMultiplier(_record->rarity), _difficulty);
    set(difficultyValue, BigIntHelper::toDisplayString(static_cast<mpz_class>(m)));
}

void BountyMissionItemUI::onClickStartButton() {
    if (!_record) return;
    // Only looks at the count; nothing is spent until towers have been picked.
    if (BountyMissionController::instance().tickets() > 0) {
        auto picked = SelectTowerPopupUIPanel::instance()->inquire(_record->maxAgent, {}, {}, false);
        // The mission is copied into the callback, so the answer does not depend on this card
        // still existing when the picker closes.
        picked.onSuccess(
            [mission = *_record](const std::vector<TowerItemPtr>& towers) { startMission(mission, towers); });
        // A picker closed without a choice starts nothing.
        picked.onFailure([](const std::exception_ptr&) {});
        return;
    }
    // A watched ad only adds the ticket; the player has to press start again to use it.
    GameForScreens::instance().requestAdPopup(DailyLimitType::BountyMission_ticketsAds).onSuccess([](const bool& watched) {
        if (watched) BountyMissionController::instance().AddTicketFromAd();
    });
}

}  // namespace Brask::Quarvel
