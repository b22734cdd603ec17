/*
 * Runs the gacha screen from a draw click to the dismissed result. mount builds the view tree,
 * wires the clicks and subscribes to the profile's balances and draw counts, which from then on
 * drive the counters, prices and button states. Price records live in gachaCostDictionary, are
 * filled lazily by record and are shared by pricing, judging and drawing. StartGacha fills the
 * result views, locks the screen and raises buyingAnimation_, and OnClickGachaResult lowers it
 * again and returns the views to idle. The delayed greeting is guarded by both its task handle and
 * playGreetingSound_.
 */
#include "game/screens/gacha/GachaUIPanel.h"

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/scheduler/SchedulerExtension.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/gacha/GachaController.h"
#include "game/screens/gacha/GachaState.h"
#include "game/shell/audio/VOController.h"
#include "game/shell/data/rows/GachaInfo.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/GalleryPopupUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

constexpr const char* kDrawTrigger = "Gacha";
constexpr const char* kIdleTrigger = "Result_to_idle";

UserProfileController& profile() { return UserProfileController::instance(); }

}  // namespace

// Every view must exist before the two subscriptions at the end, because their handlers index
// straight into currencyUIs_ and gachaButtonPanels_ without a null check.
void GachaUIPanel::mount(const std::shared_ptr<GachaUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    self_ = self;
    // The click handlers hold a plain pointer because the panel owns the buttons: a shared pointer
    // captured here would form a cycle.
    GachaUIPanel* const panel = this;
    (void)attachSubMap(self, animatorElement_, std::string("Canvas"));
    const auto& canvas = animatorElement_;
    cancelBtn_->setLeftClick([panel] { panel->OnCancelBtnClicked(); });
    gachaResultBg_->setLeftClick([panel] { panel->OnClickGachaResult(); });
    galleryButton_->setLeftClick([] { GalleryPopupUIPanel::instance()->showPanel(); });
    (void)attachSubMap(canvas, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(canvas, gachaResultBg_, std::string("result_bg"));
    (void)attachSubMap(canvas, gachaTower_, std::string("gacha"));
    (void)attachSubMap(canvas, resultTower_, std::string("tower"));
    (void)attachSubMap(canvas, galleryButton_, std::string("galleryButton"));
    (void)attachSubMap(galleryButton_, exclaimationMark_, std::string("exclaim"));
    // The order fixes the meaning of the indices: SetCurrencyMoney writes tickets to
    // currencyUIs_[0] and hard currency to currencyUIs_[1].
    const CurrencyType shown[] = {CurrencyType::GachaTicket, CurrencyType::Hard};
    for (std::size_t i = 0; i < currencyUIs_.size(); ++i) {
        const CurrencyType type = shown[i];
        currencyUIs_[i] = CurrencyUI::create(i == 1, [panel, type] { panel->OnAddCurrencyBtnClicked(type); });
        (void)attachSubMap(canvas, currencyUIs_[i], fmt::format("currency_{}", i));
    }
    for (std::size_t i = 0; i < gachaButtonPanels_.size(); ++i) {
        gachaButtonPanels_[i] =
            GachaButtonPanel::create(gachaID[i], [panel](const std::string& id) { panel->StartGacha(id); });
        (void)attachSubMap(canvas, gachaButtonPanels_[i], fmt::format("gachaButton_{}", i));
        UpdateGachaValue(gachaID[i], 0);
        // Each button starts at "0" and disabled, whatever the call above wrote, until a reported
        // count or balance changes it.
        gachaButtonPanels_[i]->setCost("0");
        gachaButtonPanels_[i]->setCurrentState(GachaButtonState::disable);
    }
    for (const auto& counter : currencyUIs_) counter->setCurrentMoney(0);

    // The model lives as long as the program: its subscriptions may hold it by reference.
    onCurrencyReg = LumEngine::observable::BulkChangeExtension::registerNewValue<std::int32_t, mpz_class>(
        *profile().currencyMap, [panel](std::int32_t type, const mpz_class& amount, const mpz_class&) {
            panel->SetCurrencyMoney(static_cast<CurrencyType>(type), amount);
        });
    onGachaCountReg = LumEngine::observable::BulkChangeExtension::registerNewValue<std::string, std::int32_t>(
        *profile().gachaMap, [panel](const std::string& id, std::int32_t count, std::int32_t) {
            panel->UpdateGachaValue(id, count);
        });
}

// The position in gachaID is also the position in gachaButtonPanels_, so "tower2" gives 1. Callers
// must test for -1 before casting to an unsigned index.
int GachaUIPanel::buttonIndex(const std::string& id) {
    for (std::size_t i = 0; i < gachaID.size(); ++i)
        if (id == gachaID[i]) return static_cast<int>(i);
    return -1;
}

// Finds the price record or builds it from the table row at first need. A failure stores nothing,
// so an id asked for before its row is available is simply tried again at the next call. The
// returned pointer stays good while other records are added, since std::map does not move its
// nodes.
GachaCost* GachaUIPanel::record(const std::string& id) {
    if (buttonIndex(id) < 0) return nullptr;
    if (const auto found = gachaCostDictionary.find(id); found != gachaCostDictionary.end()) return &found->second;
    GachaInfoManager::Row row;
    if (!GachaInfoManager::instance()->tryGetValue(id, row) || !row) return nullptr;
    try {
        // The cost of 0 only fills the slot; the real price needs the draw count and is set below,
        // before the record is stored.
        GachaCost entry{UserProfileController::CurrencyEnumParser(row->cost.key), 0, row->cost.value,
                        row->increasePerGacha};
        // Made after the profile counted draws: the price of the count now.
        std::int32_t count = 0;
        // The result is ignored on purpose: count starts at 0, so an id without an entry is priced
        // as never drawn.
        static_cast<void>(profile().gachaMap->tryGetValue(id, count));
        entry.cost = gachaPrice(entry.baseCost, entry.increasePerGacha, count);
        return &gachaCostDictionary.emplace(id, std::move(entry)).first->second;
    } catch (const LumEngine::LumException& error) {
        // An error thrown while the record is built ends here, so callers see the same null as for
        // a missing row.
        Platform::Debug::logError(error.what());
        return nullptr;
    }
}

const GachaCost* GachaUIPanel::gachaCost(const std::string& id) { return record(id); }

void GachaUIPanel::UpdateGachaValue(const std::string& id, std::int32_t count) {
    const int index = buttonIndex(id);
    GachaCost* const entry = record(id);
    if (index < 0 || !entry) return;
    // Always worked out from baseCost and the full count, never from the previous cost, so a
    // repeated or skipped count report cannot make the price drift.
    entry->cost = gachaPrice(entry->baseCost, entry->increasePerGacha, count);
    gachaButtonPanels_[static_cast<std::size_t>(index)]->setCost(BigIntHelper::toDisplayString(entry->cost));
}

// Soft currency has neither a counter nor a button here and returns at once. Tickets and hard
// currency update their counter, and then every type falls through to the loop over the priced
// buttons.
void GachaUIPanel::SetCurrencyMoney(CurrencyType type, const mpz_class& amount) {
    const auto judge = [](bool affordable) { return affordable ? GachaButtonState::enable : GachaButtonState::disable; };
    switch (type) {
        case CurrencyType::Soft:
            return;
        case CurrencyType::GachaTicket:
            currencyUIs_[0]->setCurrentMoney(amount);
            // Judged by holding a ticket, not by the recorded price.
            gachaButtonPanels_[0]->setCurrentState(judge(amount >= 1));
            break;
        case CurrencyType::Hard:
            currencyUIs_[1]->setCurrentMoney(amount);
            break;
        default:
            break;
    }
    // Starts at 1 because button 0 was judged above. A balance equal to the price is enough: at a
    // cost of 100, an amount of 100 enables the button and 99 disables it. Buttons priced in
    // another currency keep their state.
    for (std::size_t i = 1; i < gachaButtonPanels_.size(); ++i) {
        const GachaCost* const entry = record(gachaID[i]);
        if (entry && entry->currencyType == type) gachaButtonPanels_[i]->setCurrentState(judge(amount >= entry->cost));
    }
}

void GachaUIPanel::StartGacha(const std::string& id) {
    // One draw at a time: further clicks are dropped until the result has been dismissed.
    if (buyingAnimation_) return;
    const GachaCost* const entry = record(id);
    if (!entry) return;
    // Copied because a count change rewrites entry->cost in place through UpdateGachaValue; the
    // copy keeps the price this draw began with.
    const mpz_class cost = entry->cost;
    const CurrencyType currency = entry->currencyType;
    const auto tower = GachaController::instance().StartGacha(id, cost, currency);
    if (!tower) return;
    GameForShell& game = GameForShell::instance();
    if (!game.tutorialActive()) static_cast<void>(game.save());
    // The views get the tower before the trigger starts the animation that reveals them. Gallery
    // and cancel stay locked until showIdle.
    SetGachaTowerUI(*tower);
    galleryButton_->setEnabled(false);
    cancelBtn_->setInteractable(false);
    animatorElement_->setTrigger(kDrawTrigger);
    buyingAnimation_ = true;
}

void GachaUIPanel::SetGachaTowerUI(const TowerInfo& tower) {
    gachaTower_->SetTowerInfo(tower);
    resultTower_->SetTowerInfo(tower);
    if (tower.greetingSound.empty()) return;
    // Drops an earlier greeting first, as the assignment below replaces the only handle by which
    // it could be cancelled.
    cancelGreeting();
    playGreetingSound_ = true;
    const std::weak_ptr<GachaUIPanel> weak = self_;
    // The task holds the panel weakly, so a waiting greeting does not keep it alive. The event
    // name is built now and stored in the task, so it does not depend on tower still existing when
    // the delay ends.
    greetingTask = LumEngine::scheduler::SchedulerExtension::addFixTimeImmediate(
        *LumEngine::scheduler::SchedulerFactory::getScheduler(), kGreetingDelay,
        [weak, event = kGreetingPrefix + tower.greetingSound] {
            const auto panel = weak.lock();
            if (!panel || !panel->playGreetingSound_) return;
            // The task has come due, so its handle is let go before the sound starts.
            panel->greetingTask.clear();
            VOController::instance().playGreeting(event);
        });
}

void GachaUIPanel::cancelGreeting() {
    playGreetingSound_ = false;
    // Dropping the task itself: a later draw's flag must not revive it.
    greetingTask.dispatch();
}

// Shared by dismissing and hiding, it undoes the locks StartGacha set. The greeting is cancelled
// here so that neither way out leaves one waiting.
void GachaUIPanel::showIdle() {
    animatorElement_->setTrigger(kIdleTrigger);
    galleryButton_->setEnabled(true);
    cancelBtn_->setInteractable(true);
    cancelGreeting();
}

void GachaUIPanel::OnClickGachaResult() {
    if (!buyingAnimation_) return;
    // Lowered first, so a second click stops at the check above and the tutorial event fires once
    // per result.
    buyingAnimation_ = false;
    showIdle();
    // showIdle only drops a greeting that is still waiting; one that is already playing has to be
    // stopped separately.
    VOController::instance().stopGreeting();
    QelEventManager::instance().triggerEvent(QelTutorialEventID::onGachaResultSelected);
}

void GachaUIPanel::hidePanel() {
    showIdle();
    resultTower_->unloadModel();
    UIPanelElement::hidePanel();
}

void GachaUIPanel::OnAddCurrencyBtnClicked(CurrencyType /*type*/) {
    DevStateMachine::instance().goToState(TzState::Quarvel_Shop);
}

void GachaUIPanel::OnCancelBtnClicked() {
    // Without a current gacha state the click does nothing.
    if (const auto state = GachaState::instance()) state->PhysicalBackButton();
}

}  // namespace Brask::Quarvel
