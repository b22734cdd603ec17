#include "game/mine/boost/BoostInventoryUIPanel.h"

#include <fmt/format.h>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/mine/boost/AddedOrUpdated.h"
#include "game/mine/boost/BoostCountdownFormat.h"
#include "game/mine/boost/BoostInventoryController.h"
#include "game/mine/boost/BoostOverviewPopupUIPanel.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/mine/root/LaterStates.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::asEnumerable;
using LumEngine::observable::Observable::attachSubMap;

std::string localized(const std::string& key) { return LumEngine::datastructure::LocalizationKey(key).localized(); }

}  // namespace

BoostInventoryItemUI::BoostInventoryItemUI(BoostInventoryItemPtr stack) : item(std::move(stack)) {
    set("quantity", fmt::format("x{0}", item->quantityHeld));
    const BoostInventoryItemPtr used = item;
    useBtn_->setLeftClick([used] { BoostInventoryController::instance().UseItem(*used); });
    itemType_->setCurrentState(item->type());
    if (item->type() == InventoryItemType::InstantCash) {
        const auto info = InstantCashInfoManager::get(item->id);
        const std::string display = info ? info->instantCashDurationDisplay : std::string();
        set("title", display + " " + localized("Instant_Cash"));
        itemType_->set("multiplier", display);
        icon_->setSpriteName(InstantCashInfoManager::getSpriteName());
        const std::int32_t minutes = info ? info->instantCashDurationMinutes : 0;
        itemType_->set("amount", BigIntHelper::toDisplayString(BoostInventoryController::CalculateInstantCash(minutes)));
    } else {
        const auto info = BoostInfoManager::get(item->id);
        set("title", info ? info->boostDurationDisplay : std::string());
        const std::int32_t multiplier = info ? info->boostMultiplier : 0;
        icon_->setSpriteName(BoostInfoManager::getSpriteName(multiplier));
        itemType_->set("multiplier", fmt::format("x{0}", multiplier));
    }
}

std::shared_ptr<BoostInventoryItemUI> BoostInventoryItemUI::create(BoostInventoryItemPtr item) {
    auto row = std::make_shared<BoostInventoryItemUI>(std::move(item));
    (void)attachSubMap(row, row->useBtn_, std::string("useBtn"));
    (void)attachSubMap(row, row->itemType_, std::string("itemType"));
    (void)attachSubMap(row, row->icon_, std::string("icon"));
    return row;
}

double ActiveBoostItem::secondsLeft(const BoostMultiplierRecord& record) {
    return record.durationInMinutes * 60.0 - (SynchronizedTime::now() - record.startTime).totalSeconds();
}

ActiveBoostItem::ActiveBoostItem(const BoostRecordPtr& record, LumEngine::concurrent::Procedure<> onEnd) {
    set("multiplier", fmt::format("x{0}", record->multiplier));
    set("title", localized(record->adBoost ? "AD_BOOST" : "ACTIVATED"));
    icon_->setSpriteName(BoostInfoManager::getSpriteName(*record));
    const double whole = record->durationInMinutes * 60.0;
    const double left = secondsLeft(*record);
    activeTimerBar_->setFill(whole > 0.0 ? static_cast<float>(left / whole) : 0.0F);
    const std::weak_ptr<LumHost::UI::SpriteElement> bar = activeTimerBar_;
    activeBoostTimer_->setTimeChangeCallback(LumEngine::concurrent::Procedure<float>([bar, whole](float remaining) {
        if (const auto fill = bar.lock()) fill->setFill(whole > 0.0 ? static_cast<float>(remaining / whole) : 0.0F);
    }));
    activeBoostTimer_->setTimeUpCallback(std::move(onEnd));
    activeBoostTimer_->setTimerFormatter(boostCountdownFormatter());
    activeBoostTimer_->start(left);
}

std::shared_ptr<ActiveBoostItem> ActiveBoostItem::create(const BoostRecordPtr& record,
                                                         LumEngine::concurrent::Procedure<> onEnd) {
    auto row = std::make_shared<ActiveBoostItem>(record, std::move(onEnd));
    (void)attachSubMap(row, row->activeBoostTimer_, std::string("activeTime"));
    (void)attachSubMap(row, row->activeTimerBar_, std::string("activeTimerBar"));
    (void)attachSubMap(row, row->icon_, std::string("icon"));
    return row;
}

const std::shared_ptr<BoostInventoryUIPanel>& BoostInventoryUIPanel::instance() {
    return PanelSingleton<BoostInventoryUIPanel>::get();
}

void BoostInventoryUIPanel::resetForTests() { PanelSingleton<BoostInventoryUIPanel>::reset(); }

void BoostInventoryUIPanel::mount(const std::shared_ptr<BoostInventoryUIPanel>& self) {
    cancelBtn_->setLeftClick([] {
        if (const auto state = BoostInventoryState::instance()) state->PhysicalBackButton();
    });
    overviewBtn_->setLeftClick([] { BoostOverviewPopupUIPanel::instance()->showPanel(); });
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, overviewBtn_, std::string("overviewBtn"));
    (void)attachSubMap(self, scrollContent_, std::string("Content"));
    (void)attachSubMap(self, boostItemList_, std::string("ItemContent"));
    (void)attachSubMap(scrollContent_, activeBoostItemList_, std::string("Activated"));
    (void)attachSubMap(activeBoostItemList_, income_boost_, std::string("income_boost"));
    (void)attachSubMap(activeBoostItemList_, idle_boost_, std::string("idle_boost"));

    boostItemList_->setSequence(LumEngine::observable::Observable::map(
        boostItemSeq, [](const BoostInventoryItemPtr& item) { return BoostInventoryItemUI::create(item); }));
    const std::weak_ptr<BoostInventoryUIPanel> weak = self;
    activeBoostItemList_->setSequence(LumEngine::observable::Observable::map(
        activeBoostItemSeq, [weak](const BoostRecordPtr& record) {
            return ActiveBoostItem::create(record, LumEngine::concurrent::Procedure<>([weak] {
                if (const auto panel = weak.lock()) panel->ShowActiveBoost();
            }));
        }));
    income_boost_->setEnabled(false);
    idle_boost_->setEnabled(false);
    scrollContent_->setCurrentState(UsingActiveBoost::None);
    overviewBtn_->setEnabled(false);

    const auto refresh = [weak](void (BoostInventoryUIPanel::*show)()) {
        return LumEngine::concurrent::Procedure<>([weak, show] {
            if (const auto panel = weak.lock()) (panel.get()->*show)();
        });
    };
    refreshItems_ = refresh(&BoostInventoryUIPanel::ShowBoostInventory);
    OnActiveBoostReg = onAddedOrUpdated(*UserProfileController::instance().boostMultiplierSeq,
                                        refresh(&BoostInventoryUIPanel::ShowActiveBoost));
    OnPlayerRecordReg = onAddedOrUpdated(*UserProfileController::instance().purchaseRecordSeq,
                                         refresh(&BoostInventoryUIPanel::ShowPermBoosts));
}

void BoostInventoryUIPanel::ShowBoostInventory() {
    // The inventory is followed from the first showing on: made with the
    // panel, at start-up, its views of the floors would be built while the
    // loading profile fills them.
    if (!OnBoostInventoryReg) {
        OnBoostInventoryReg = onAddedOrUpdated(*InventoryController::instance().boostInventoryItemSeq, refreshItems_);
    }
    boostItemSeq->clear();
    for (const BoostInventoryItemPtr& item : asEnumerable(*InventoryController::instance().boostInventoryItemSeq)) {
        if (item && item->quantityHeld > 0) boostItemSeq->add(item);
    }
}

void BoostInventoryUIPanel::ShowPermBoosts() {
    std::shared_ptr<PurchaseRecord> purchase;
    const std::int32_t idle = UserProfileController::instance().purchaseRecordSeq->tryGetContent(purchase) && purchase
                                  ? purchase->idleCashMultiplier
                                  : 0;
    const std::int32_t income = purchase ? purchase->incomeMultiplier : 0;
    idle_boost_->setEnabled(idle > 1);
    if (idle > 1) idle_boost_->set("multiplier", fmt::format("x{0}", idle));
    income_boost_->setEnabled(income > 1);
    if (income > 1) income_boost_->set("multiplier", fmt::format("x{0}", income));
    ShowActiveBoost();
}

void BoostInventoryUIPanel::ShowActiveBoost() {
    activeBoostItemSeq->clear();
    const Platform::DateTime now = SynchronizedTime::now();
    for (const BoostRecordPtr& record : asEnumerable(*UserProfileController::instance().boostMultiplierSeq)) {
        if (record && record->isBoostActive(now)) activeBoostItemSeq->add(record);
    }
    std::shared_ptr<PurchaseRecord> purchase;
    const bool bought = UserProfileController::instance().purchaseRecordSeq->tryGetContent(purchase) && purchase &&
                        (purchase->idleCashMultiplier != 0 || purchase->incomeMultiplier != 0);
    const bool activated = activeBoostItemSeq->count() > 0 || bought;
    scrollContent_->setCurrentState(activated ? UsingActiveBoost::Activated : UsingActiveBoost::None);
    overviewBtn_->setEnabled(activated);
}

void BoostInventoryState::showPanel(const ParamPtr& param, TzState prevState) {
    QuarvelUIPanelGameState::showPanel(param, prevState);
    BoostInventoryUIPanel::instance()->ShowBoostInventory();
}

void installBoostInventoryState() { installLaterStates<BoostInventoryState>(); }

}  // namespace Brask::Quarvel
