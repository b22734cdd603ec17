/*
 * Builds the view of one offered expedition and handles its start click. The texts and states are
 * set from the record at construction, while create() mounts the parts, since mounting needs the
 * shared pointer. A click goes to ExpeditionController and then back to the panel, which decides
 * from the profile what to show next.
 */
#include "game/screens/expedition/ExpeditionItemUI.h"

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/screens/expedition/ExpeditionController.h"
#include "game/screens/expedition/ExpeditionUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

std::vector<std::shared_ptr<RewardItemUI>> emptyRewardLines(std::int32_t rewardCount) {
    std::vector<std::shared_ptr<RewardItemUI>> lines;
    // A count of 0 or less gives an empty list.
    for (std::int32_t i = 0; i < rewardCount; ++i) lines.push_back(RewardItemUI::create());
    return lines;
}

ExpeditionItemUI::ExpeditionItemUI(RecordPtr<ExpeditionRecord> record) : record_(std::move(record)) {
    set("timeNeeded", durationText(record_->durationInSeconds));
    title_->setCurrentState(record_->rarity);
    text_->setCurrentState(record_->rarity);
    rewards_->setSequence(emptyRewardLines(record_->rewardCount));
}

std::shared_ptr<ExpeditionItemUI> ExpeditionItemUI::create(const RecordPtr<ExpeditionRecord>& record) {
    auto item = std::make_shared<ExpeditionItemUI>(record);
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps live as long as the item.
    (void)attachSubMap(item, item->start_, std::string("start_btn"));
    (void)attachSubMap(item, item->rewards_, std::string("expeditionRewardUIList"));
    (void)attachSubMap(item, item->title_, std::string("titleController"));
    (void)attachSubMap(item, item->text_, std::string("textController"));
    // The item holds its record, not itself: the button lives inside the item.
    item->start_->setLeftClick([record] {
        // A started or redeemed record makes startExpedition throw. Catching it here lets the
        // click still reach showPanel, so the screen shows the profile's real state after a
        // refusal too.
        try {
            ExpeditionController::instance().startExpedition(record);
        } catch (const LumEngine::InvalidOperationException& refused) {
            Platform::Debug::logError(refused.what());
        }
        ExpeditionUIPanel::instance()->showPanel();
    });
    return item;
}

std::string ExpeditionItemUI::durationText(std::int32_t seconds) {
    // Widened to 64 bits before the sign is turned, because negating the smallest 32-bit value
    // would overflow.
    const std::int64_t whole = seconds < 0 ? -static_cast<std::int64_t>(seconds) : seconds;
    // Whole days stay in the hours: a 25-hour expedition must not read as one hour.
    const std::int64_t hours = whole / 3600;
    // For 93784 seconds: 26 hours, 1563 whole minutes of which 3 are left over, and 4 seconds,
    // giving "26H3M4S".
    const std::int64_t minutes = whole / 60 % 60;
    const std::int64_t rest = whole % 60;
    const char* sign = seconds < 0 ? "-" : "";
    // Only leading zero units are dropped: 3605 reads "1H0M5S" and 0 reads "0S".
    if (hours > 0) return fmt::format("{}{}H{}M{}S", sign, hours, minutes, rest);
    if (minutes > 0) return fmt::format("{}{}M{}S", sign, minutes, rest);
    return fmt::format("{}{}S", sign, rest);
}

}  // namespace Brask::Quarvel
