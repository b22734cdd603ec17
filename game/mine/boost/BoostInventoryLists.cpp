/*
 * Builds the rows of the panel's two lists: one for a held stack, with its texts, badge and use
 * button, and one for a running boost, with a countdown that also drives a fill bar. Both rows
 * compute their values in the constructor, then create mounts their widgets. A click on a stack
 * goes to the inventory controller, while the end of a countdown runs the procedure the row was
 * given.
 */
#include <fmt/format.h>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/mine/boost/BoostCountdownFormat.h"
#include "game/mine/boost/BoostInventoryController.h"
#include "game/mine/boost/BoostInventoryUIPanel.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/shell/numbers/BigIntHelper.h"

// The item list and the rows of both lists, apart from the panel: the views
// of the sequences cost much to compile (the active list has its own unit).

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::attachSubMap;

std::string localized(const std::string& key) { return LumEngine::datastructure::LocalizationKey(key).localized(); }

}  // namespace

BoostInventoryItemUI::BoostInventoryItemUI(BoostInventoryItemPtr stack) : item(std::move(stack)) {
    set("quantity", fmt::format("x{0}", item->quantityHeld));
    // The click captures its own pointer to the item rather than the row, so it stays valid
    // whatever happens to the row.
    const BoostInventoryItemPtr used = item;
    useBtn_->setLeftClick([used] { BoostInventoryController::instance().UseItem(*used); });
    itemType_->setCurrentState(item->type());
    if (item->type() == InventoryItemType::InstantCash) {
        const auto info = InstantCashInfoManager::get(item->id);
        const std::string display = info ? info->instantCashDurationDisplay : std::string();
        set("title", display + " " + localized("Instant_Cash"));
        itemType_->set("multiplier", display);
        icon_->setSpriteName(InstantCashInfoManager::getSpriteName());
        // An unknown id counts as zero minutes, which makes the amount 0.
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
    // Mounting needs the row's shared_ptr, which does not exist yet inside the constructor.
    auto row = std::make_shared<BoostInventoryItemUI>(std::move(item));
    (void)attachSubMap(row, row->useBtn_, std::string("useBtn"));
    (void)attachSubMap(row, row->itemType_, std::string("itemType"));
    (void)attachSubMap(row, row->icon_, std::string("icon"));
    return row;
}

// A 30-minute boost started 10 minutes ago has 1800 - 600 = 1200 seconds left. The result is
// negative once the boost has ended.
double ActiveBoostItem::secondsLeft(const BoostMultiplierRecord& record) {
    return record.durationInMinutes * 60.0 - (SynchronizedTime::now() - record.startTime).totalSeconds();
}

ActiveBoostItem::ActiveBoostItem(const BoostRecordPtr& record, LumEngine::concurrent::Procedure<> onEnd) {
    set("multiplier", fmt::format("x{0}", record->multiplier));
    set("title", localized(record->adBoost ? "AD_BOOST" : "ACTIVATED"));
    icon_->setSpriteName(BoostInfoManager::getSpriteName(*record));
    const double whole = record->durationInMinutes * 60.0;
    const double left = secondsLeft(*record);
    // The bar shows the share of time left, 1200 / 1800 or about 0.67 in that case; a record
    // without a duration gets an empty bar instead of a division by zero.
    activeTimerBar_->setFill(whole > 0.0 ? static_cast<float>(left / whole) : 0.0F);
    // Held weakly, so the timer's callback does not keep the bar alive; without the bar a tick
    // does nothing.
    const std::weak_ptr<LumHost::UI::SpriteElement> bar = activeTimerBar_;
    activeBoostTimer_->setTimeChangeCallback(LumEngine::concurrent::Procedure<float>([bar, whole](float remaining) {
        if (const auto fill = bar.lock()) fill->setFill(whole > 0.0 ? static_cast<float>(remaining / whole) : 0.0F);
    }));
    activeBoostTimer_->setTimeUpCallback(std::move(onEnd));
    activeBoostTimer_->setTimerFormatter(boostCountdownFormatter());
    // Started last, so that the callbacks and the formatter are in place before the first tick.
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

void BoostInventoryUIPanel::bindItemList() {
    boostItemList_->setSequence(LumEngine::observable::Observable::map(
        boostItemSeq, [](const BoostInventoryItemPtr& item) { return BoostInventoryItemUI::create(item); }));
}

}  // namespace Brask::Quarvel
