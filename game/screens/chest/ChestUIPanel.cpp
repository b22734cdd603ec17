/*
 * Drives the chest screen as a loop of carousel, opening and refresh. showPanel and the side
 * arrows lead to Setup, which picks the middle tier and its neighbours and binds the middle box to
 * one chest. A tap on that box runs OpenChest, which has the controller open the chest, fills the
 * weapon list and sets opening_; the refresh button goes back through Setup, which clears the
 * flag. Where no chest is left, offerShop asks whether to go to the shop instead.
 */
#include "game/screens/chest/ChestUIPanel.h"

#include <string>
#include <vector>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/screens/chest/ChestController.h"
#include "game/screens/chest/ChestState.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/ShopStateParam.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"

namespace Brask::Quarvel {
namespace {

constexpr const char* kCountLabel = "count";
// Same order as nextTier walks, so the neighbours in the carousel match the tier that Setup falls
// forward to.
constexpr ChestTier kTiers[] = {ChestTier::NormalChest, ChestTier::UncommonChest, ChestTier::RareChest,
                                ChestTier::LegendaryChest};

ChestController& chests() { return ChestController::instance(); }

// Relies on the tiers having consecutive values from NormalChest to LegendaryChest; a tier added
// after the last one needs a change here and in kTiers.
ChestTier nextTier(ChestTier tier) {
    return tier == ChestTier::LegendaryChest ? ChestTier::NormalChest
                                             : static_cast<ChestTier>(static_cast<std::int32_t>(tier) + 1);
}

std::string countOf(ChestTier tier) { return std::to_string(chests().GetSeq(tier)->count()); }

void backAction() {
    if (const auto state = ChestState::instance()) state->PhysicalBackButton();
}

}  // namespace

void ChestUIPanel::mount(const std::shared_ptr<ChestUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, canvas_, std::string("Canvas"));
    const auto& canvas = canvas_;
    (void)attachSubMap(canvas, bgButton_, std::string("bgButton"));
    (void)attachSubMap(canvas, refreshButton_, std::string("refreshButton"));
    (void)attachSubMap(canvas, resultButton_, std::string("openingbg"));
    (void)attachSubMap(canvas, cancelButton_, std::string("cancelButton"));
    (void)attachSubMap(canvas, weaponScroll_, std::string("weapon_scroll"));
    // Must be made before it is attached below, since unlike the other elements it has no initial
    // value in the class.
    chestWeaponList_ = chestWeaponListOf(chestWeaponSeq_);
    (void)attachSubMap(weaponScroll_, chestWeaponList_, std::string("weapon_list"));
    (void)attachSubMap(canvas, chestTitle_, std::string("STAT_title"));
    (void)attachSubMap(canvas, closedChestIdle_, std::string("STAT_chest"));
    (void)attachSubMap(canvas, closedChestOpening_, std::string("STAT_closedChestOpening"));
    (void)attachSubMap(canvas, openedChest_, std::string("STAT_openedChest"));
    (void)attachSubMap(canvas, leftChest_, std::string("STAT_left_box"));
    (void)attachSubMap(leftChest_, leftArrow_, std::string("left_arrow_btn"));
    (void)attachSubMap(canvas, rightChest_, std::string("STAT_right_box"));
    (void)attachSubMap(rightChest_, rightArrow_, std::string("right_arrow_btn"));
    for (const auto& box : {leftChest_, rightChest_}) box->set(kCountLabel, std::string("0"));
    closedChestIdle_->set(kCountLabel, std::string("0"));

    // The model lives as long as the program: its callbacks may hold it by reference.
    ChestUIPanel* const panel = this;
    refreshButton_->setLeftClick([panel] { panel->OnRefreshButtonClicked(); });
    resultButton_->setLeftClick([panel] { panel->canvas_->setTrigger(TRIGGER_BOX_RESULT); });
    cancelButton_->setLeftClick(backAction);
    // There is no result to show until OpenChest succeeds, which enables the button.
    resultButton_->setEnabled(false);
}

void ChestUIPanel::offerShop(std::function<void()> onOther) {
    // onComplete rather than onSuccess, so that a failed question also reaches onOther and the
    // player is not left on a screen without chests.
    ConfirmationPopupUIPanel::instance()
        ->inquire("Message_NoChest", "GO", ConfirmationPopupUIPanel::Avatar::Money, false)
        .onComplete([onOther = std::move(onOther)](const LumEngine::concurrent::Validation<ConfirmationResponse>& answer) {
            if (!answer.hasException() && answer.value() == ConfirmationResponse::Confirm) {
                DevStateMachine::instance().goToState(TzState::Quarvel_Shop, std::make_shared<ShopStateParam>(0.0f));
                return;
            }
            onOther();
        });
}

void ChestUIPanel::showPanel() {
    if (chests().chestSeq()->count() == 0) {
        offerShop([] {
            DevStateMachine& machine = DevStateMachine::instance();
            // The answer may come after the player has left the chest screen; without this check
            // it would pull them out of wherever they are.
            if (machine.currentState() == TzState::Quarvel_Chest) machine.goToState(TzState::Quarvel_WorldMap);
        });
        closedChestIdle_->set(kCountLabel, std::string("0"));
        hideSideBoxes();
    } else {
        Setup(chests().chestSeq()->get(0)->tier);
    }
    resultButton_->setEnabled(false);
    UIPanelElement::showPanel();
}

void ChestUIPanel::Setup(ChestTier currentTier) {
    ChestTier found = currentTier;
    // Ends after at most one full round: back at currentTier, every tier has been found empty.
    // With only a Rare chest held, a start at Legendary passes Normal and Uncommon and stops at
    // Rare.
    while (chests().IsChestSeqEmpty(found)) {
        found = nextTier(found);
        if (found == currentTier) {
            offerShop(backAction);
            return;
        }
    }
    // Set only once a tier is found, so the no-chest question leaves both lastTier_ and opening_
    // as they were.
    lastTier_ = found;
    opening_ = false;
    std::vector<ChestTier> held;
    for (const ChestTier tier : kTiers) {
        if (!chests().IsChestSeqEmpty(tier)) held.push_back(tier);
    }
    // n is at least 1 and found is among the held tiers, which is what lets the search for p run
    // without a bound.
    const auto n = held.size();
    std::size_t p = 0;
    while (held[p] != found) ++p;
    SetMiddleChest(found);
    hideSideBoxes();
    // Two tiers get one side box, since the wrapping below would show the same tier on both sides.
    // The middle one keeps its place in tier order: the lower tier has its neighbour on the right,
    // the higher one on the left.
    if (n == 2) {
        if (p == 1) SetLeftChest(held[0]);
        else SetRightChest(held[1]);
    } else if (n >= 3) {
        // With Normal, Rare and Legendary held and Normal in the middle, p is 0 and n is 3: the
        // right box gets index 1, Rare, and the left one index 2, Legendary. Adding n before
        // subtracting keeps the unsigned index from going below zero.
        SetRightChest(held[(p + 1) % n]);
        SetLeftChest(held[(p + n - 1) % n]);
    }
}

void ChestUIPanel::SetMiddleChest(ChestTier tier) {
    // Precondition: the tier holds at least one chest. Setup passes only a tier it has found
    // filled.
    const ChestItemPtr chest = chests().GetSeq(tier)->get(0);
    // The tap keeps this very chest, not the tier, so it stays bound to it when the sequence
    // changes.
    bgButton_->setLeftClick([this, chest] { OpenChest(chest); });
    for (const auto& control : {chestTitle_, closedChestIdle_, closedChestOpening_, openedChest_})
        control->setCurrentState(tier);
    closedChestIdle_->set(kCountLabel, countOf(tier));
}

void ChestUIPanel::SetLeftChest(ChestTier tier) { setSideChest(*leftChest_, *leftArrow_, tier); }

void ChestUIPanel::SetRightChest(ChestTier tier) { setSideChest(*rightChest_, *rightArrow_, tier); }

void ChestUIPanel::setSideChest(TierControl& box, LumHost::UI::ButtonElement& arrow, ChestTier tier) {
    box.setEnabled(true);
    arrow.setEnabled(true);
    box.setCurrentState(tier);
    box.set(kCountLabel, countOf(tier));
    // Replaces the arrow's former callback, so each Setup decides anew where the arrow leads.
    arrow.setLeftClick([this, tier] { Setup(tier); });
}

void ChestUIPanel::hideSideBoxes() {
    for (const auto& element : {leftChest_, rightChest_}) element->setEnabled(false);
    for (const auto& arrow : {leftArrow_, rightArrow_}) arrow->setEnabled(false);
}

void ChestUIPanel::OpenChest(const ChestItemPtr& chest) {
    // The box stays bound to the chest it showed: a second tap must not open another.
    if (opening_) return;
    auto granted = chests().OpenChest(chest);
    // A refused opening changes nothing on the screen, and opening_ stays false so the box can be
    // tapped again.
    if (!granted) return;
    opening_ = true;
    chestWeaponSeq_->clear();
    for (ChestWeaponGrant& grant : *granted) chestWeaponSeq_->add(std::move(grant));
    // Refresh starts from this tier; if that was its last chest, Setup moves on to the next tier
    // that holds one.
    lastTier_ = chest->tier;
    hideSideBoxes();
    canvas_->setTrigger(TRIGGER_BOX_OPEN);
    resultButton_->setEnabled(true);
}

void ChestUIPanel::OnRefreshButtonClicked() {
    if (chests().chestSeq()->count() == 0) {
        offerShop(backAction);
        return;
    }
    // Also clears opening_, which makes the middle box respond again.
    Setup(lastTier_);
    canvas_->setTrigger(TRIGGER_BOX_REFRESH);
    resultButton_->setEnabled(false);
}

}  // namespace Brask::Quarvel
