/*
 * Runs expeditions from offer to payout, with the state kept as records in the user profile.
 * spawnExpedition draws offers by rarity, startExpedition stamps one with the time, and
 * redeemExpedition draws the rewards once the end time has passed, grants them and offers a new
 * list. Rewards are stored as text between drawing and granting, so drawReward and
 * parseExpeditionRewardString must agree on the format. Every random choice goes through next_,
 * which reseed replaces to make the draws repeatable.
 */
#include "game/screens/expedition/ExpeditionController.h"

#include <array>
#include <exception>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/IntMath.h"
#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/mine/MineRandom.h"
#include "game/profile/RequiredRow.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/screens/GameForScreens.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/data/InfoUtil.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/Debug.h"
#include "platform/SystemClock.h"

namespace Brask::Quarvel {

namespace {

UserProfileController& profile() { return UserProfileController::instance(); }

std::int32_t requiredNumber(std::string_view text, std::string_view command) {
    const std::optional<std::int32_t> value = InfoUtil::parseWholeNumber(text);
    if (!value)
        throw LumEngine::InvalidArgumentException(fmt::format("\"{}\" is no whole number in {}", text, command));
    return *value;
}

// A reward command of the table: its name and arguments, the last one its weight.
struct RewardCommand {
    std::string name;
    std::vector<std::string> arguments;
    std::int32_t weight = 0;
};

// The arguments keep the weight at their end, so the argument counts tested in drawReward include
// it.
RewardCommand readCommand(const std::string& text) {
    RewardCommand command;
    const std::optional<std::string> name = InfoUtil::parseCommand(text, command.arguments);
    if (!name || command.arguments.empty())
        throw LumEngine::InvalidArgumentException("Not a reward command: " + text);
    command.name = *name;
    command.weight = requiredNumber(command.arguments.back(), text);
    return command;
}

// The game's own generator, seeded from the clock.
ExpeditionController::Next seededNext(std::uint64_t seed) {
    // Holding the generator by pointer lets copies of this callable advance one shared sequence
    // instead of each repeating the same numbers.
    return [random = std::make_shared<MineRandom>(seed)](std::int32_t n) {
        return static_cast<std::int32_t>(random->index(static_cast<std::uint32_t>(n)));
    };
}

}  // namespace

ExpeditionController& ExpeditionController::instance() {
    return *LazySingleton<ExpeditionController>::get([] { return std::make_unique<ExpeditionController>(); });
}

void ExpeditionController::resetForTests() { LazySingleton<ExpeditionController>::reset(); }

ExpeditionController::ExpeditionController()
    : next_(seededNext(static_cast<std::uint64_t>(Platform::SystemClock::utcNow().ticks()))) {}

void ExpeditionController::reseed(std::uint64_t seed) { next_ = seededNext(seed); }

// Reads a duration such as "1h30m", which gives 3600 + 1800 = 5400 seconds. Units may be left out
// but must stand in the order h, m, s. Bad text is logged and never throws; what was read before
// the bad part still counts.
std::int32_t ExpeditionController::stringToSeconds(const std::string& text) {
    const auto h = text.find('h');
    const auto m = text.find('m');
    const auto s = text.find('s');
    constexpr auto none = std::string::npos;
    const auto twice = [&text](std::size_t at, char letter) {
        return at != none && text.find(letter, at + 1) != none;
    };
    const bool misplaced = (s != none && ((m != none && s < m) || (h != none && s < h))) ||
                           (m != none && h != none && m < h);
    // Only logs; the parsing below goes on regardless. Text without a unit letter, such as "90",
    // or empty text skips all three parts and gives 0.
    if (misplaced || twice(h, 'h') || twice(m, 'm') || twice(s, 's') || (h == none && m == none && s == none))
        Platform::Debug::logError("Invalid Parameter");

    // Summed in 64 bits so that large parts do not overflow on the way; only the final result is
    // cut to 32 bits.
    std::int64_t total = 0;
    // The number from `from` up to the letter at `to`; none, logged, when it does not read.
    const auto part = [&text](std::size_t from, std::size_t to) -> std::optional<std::int32_t> {
        std::optional<std::int32_t> value;
        // Letters out of order can put to before from, and the unsigned difference would then wrap
        // to a huge length.
        if (to >= from) value = InfoUtil::parseWholeNumber(std::string_view(text).substr(from, to - from));
        if (!value) Platform::Debug::logError("Input string was not in a correct format: " + text);
        return value;
    };
    const auto wrapped = [](std::int64_t seconds) { return static_cast<std::int32_t>(seconds); };
    if (h != none) {
        const auto hours = part(0, h);
        if (!hours) return 0;
        total += static_cast<std::int64_t>(*hours) * 3600;
    }
    if (m != none) {
        const auto minutes = part(h != none ? h + 1 : 0, m);
        // Hours already read are kept: "1hxm" gives 3600.
        if (!minutes) return wrapped(total);
        total += static_cast<std::int64_t>(*minutes) * 60;
    }
    if (s != none) {
        // The seconds start after the nearest unit before them, or at the start of the text when
        // they stand alone.
        const std::size_t from = m != none ? m + 1 : h != none ? h + 1 : 0;
        const auto seconds = part(from, s);
        if (!seconds) return wrapped(total);
        total += *seconds;
    }
    return wrapped(total);
}

// The table's time, shifted at random by up to its variation in either direction.
std::int32_t ExpeditionController::getTime(ExpeditionRarity rarity) {
    const auto row = requiredRow<ExpeditionInfoManager>(rarity);
    const std::int32_t base = stringToSeconds(row->time);
    const std::int32_t variation = stringToSeconds(row->timeVariation);
    using LumEngine::IntMath::wrapAdd;
    using LumEngine::IntMath::wrapMul;
    using LumEngine::IntMath::wrapSub;
    // With a base of 3600 and a variation of 600, next(1200) gives 0 to 1199 and the result lies
    // from 3000 to 4199; the upper end is never reached.
    return wrapSub(wrapAdd(base, next(wrapMul(2, variation))), variation);
}

std::int32_t ExpeditionController::getRewardCount(ExpeditionRarity rarity) {
    return requiredRow<ExpeditionInfoManager>(rarity)->rewardCount;
}

RecordPtr<ExpeditionRecord> ExpeditionController::createExpedition(ExpeditionRarity rarity) {
    const std::int32_t duration = getTime(rarity);
    Platform::Debug::log(fmt::format("Created a {0} expedition with time duration {1}", LumEngine::enumName(rarity),
                                     duration));
    return std::make_shared<const ExpeditionRecord>(ExpeditionRecord::offered(rarity, duration, getRewardCount(rarity)));
}

void ExpeditionController::setAllExpeditions(const std::vector<RecordPtr<ExpeditionRecord>>& expeditions) {
    profile().SetAllExpeditions(expeditions);
}

// Draws a fresh set of offers by weight and stores it as the whole list. Each place is drawn
// independently, so one rarity can appear several times.
void ExpeditionController::spawnExpedition() {
    constexpr std::array rarities{ExpeditionRarity::debug, ExpeditionRarity::common, ExpeditionRarity::uncommon,
                                  ExpeditionRarity::rare};
    std::vector<std::int32_t> sums;
    std::int32_t total = 0;
    for (const ExpeditionRarity rarity : rarities) {
        ExpeditionInfoManager::Row row;
        if (ExpeditionInfoManager::instance()->tryGetValue(rarity, row) && row)
            total = LumEngine::IntMath::wrapAdd(total, row->occurrence);
        // Pushed even when the rarity has no row, because sums and rarities are read by the same
        // index. The repeated sum gives that rarity no share of the draw.
        sums.push_back(total);
    }
    // A negative value means not read yet. The number for all rarities stands in the debug row,
    // which must therefore exist even if debug expeditions never occur.
    if (expeditionPerSpawn_ < 0)
        expeditionPerSpawn_ = requiredRow<ExpeditionInfoManager>(ExpeditionRarity::debug)->expeditionPerDraw;

    std::vector<RecordPtr<ExpeditionRecord>> drawn;
    if (total <= 0) {
        Platform::Debug::logError("No expedition rarity has an occurrence above 0: no expedition is offered");
    } else {
        for (std::int32_t place = 0; place < expeditionPerSpawn_; ++place) {
            const std::int32_t a = next(total);
            for (std::size_t i = 0; i < rarities.size(); ++i) {
                // With occurrences 0, 60, 30 and 10 the sums are 0, 60, 90 and 100. A draw of 75
                // is not below 60 but is below 90, so it picks uncommon; debug is never picked, as
                // no draw is below 0.
                if (a < sums[i]) {
                    drawn.push_back(createExpedition(rarities[i]));
                    break;
                }
            }
        }
    }
    // Also reached when nothing could be drawn, in which case the stored list becomes empty.
    setAllExpeditions(drawn);
}

// Throws for a record that is missing, redeemed or already started, while one that has merely
// dropped out of the profile's list is only logged.
void ExpeditionController::startExpedition(const RecordPtr<ExpeditionRecord>& record) {
    if (!record || record->redeemed)
        throw LumEngine::InvalidOperationException("Should not be able to start redeeemed/empty expedition");
    if (record->started)
        throw LumEngine::InvalidOperationException("Should not be able to start expedition that has already started");
    const Platform::DateTime now = SynchronizedTime::now();
    if (!profile().UpdateExpedition(record, [now](ExpeditionRecord& copy) { copy.start(now); }))
        Platform::Debug::logError("Starting an expedition that is no longer offered");
}

// Picks an index with a chance proportional to its weight: the first running sum above the draw
// wins. For sums 5, 5 and 8, draws 0 to 4 give index 0, draws 5 to 7 give index 2, and index 1
// with its weight of 0 never comes up. An empty list gives -1.
std::int32_t ExpeditionController::drawIndex(const std::vector<std::int32_t>& runningSums) {
    if (runningSums.empty()) return -1;
    const std::int32_t r = next(runningSums.back());
    for (std::size_t i = 0; i < runningSums.size(); ++i) {
        if (r < runningSums[i]) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Draws rewardCount rewards, repeats allowed, from the weighted commands of the active
// expedition's rarity. Throws on a malformed or unsupported command.
void ExpeditionController::drawReward() {
    const RecordPtr<ExpeditionRecord> active = profile().GetActiveExpedition();
    if (!active) return;
    Platform::Debug::log(fmt::format("Drawing reward with rarity: {0}", LumEngine::enumName(active->rarity)));
    std::vector<RewardCommand> commands;
    std::vector<std::int32_t> sums;
    std::int32_t sum = 0;
    for (const std::string& text : requiredRow<ExpeditionInfoManager>(active->rarity)->rewardList) {
        commands.push_back(readCommand(text));
        sum = LumEngine::IntMath::wrapAdd(sum, commands.back().weight);
        sums.push_back(sum);
    }

    // Collected here and stored in one step after the loop, so an exception part way leaves the
    // record without rewards.
    std::vector<std::string> rewards;
    for (std::int32_t i = 0; i < active->rewardCount; ++i) {
        const std::int32_t index = drawIndex(sums);
        if (index < 0) throw LumEngine::InvalidOperationException("The expedition's rewards have no weight");
        const RewardCommand& command = commands[static_cast<std::size_t>(index)];
        std::string variation;
        // Three arguments: base, spread and weight. A base of 50 with a spread of 10 gives 40 to
        // 59.
        if (command.name == hardcurrencyString && command.arguments.size() == 3) {
            const std::int32_t base = requiredNumber(command.arguments[0], command.name);
            const std::int32_t spread = requiredNumber(command.arguments[1], command.name);
            using LumEngine::IntMath::wrapAdd;
            using LumEngine::IntMath::wrapSub;
            variation = std::to_string(wrapSub(wrapAdd(base, next(LumEngine::IntMath::wrapMul(2, spread))), spread));
        } else if (command.name == boostString && command.arguments.size() == 2) {
            variation = command.arguments[0];
        } else {
            throw LumEngine::NotImplementedException("No expedition reward of the command " + command.name);
        }
        Platform::Debug::log(fmt::format("Drew a reward of type {0}, variation: {1}", command.name, variation));
        // The format that parseExpeditionRewardString splits at the dash.
        rewards.push_back(command.name + "-" + variation);
    }
    (void)profile().UpdateExpedition(active, [&rewards](ExpeditionRecord& copy) { copy.SetReward(rewards); });
}

void ExpeditionController::completeExpedition() {
    const RecordPtr<ExpeditionRecord> active = profile().GetActiveExpedition();
    // Rewards already drawn are kept, so collecting again after a failed attempt cannot reroll
    // them.
    if (active && active->rewards.empty()) drawReward();
}

// Splits at the first dash into type and value; anything from a second dash on is ignored. Throws
// for an unknown type or an amount that is no whole number.
ExpeditionController::Reward ExpeditionController::parseExpeditionRewardString(const std::string& text) {
    Platform::Debug::log("Expedition reward String: " + text);
    Reward reward;
    const auto dash = text.find('-');
    const std::string name = text.substr(0, dash);
    std::string second;
    // Without a second dash, find returns npos and the length becomes larger than the text, which
    // substr cuts to its end.
    if (dash != std::string::npos) second = text.substr(dash + 1, text.find('-', dash + 1) - dash - 1);
    if (name == hardcurrencyString) {
        reward.type = IAPRewardType::hardcurrency;
        reward.amount = requiredNumber(second, text);
    } else if (name == boostString) {
        reward.type = IAPRewardType::boost;
        reward.id = second;
    } else {
        throw LumEngine::NotImplementedException("No expedition reward of the type " + name);
    }
    return reward;
}

std::optional<ExpeditionController::Reward> ExpeditionController::checkedReward(const std::string& text) {
    std::optional<Reward> reward;
    try {
        reward = parseExpeditionRewardString(text);
    } catch (const LumEngine::LumException&) {
        reward.reset();
    }
    // An amount must be above 0 and a boost must be known to the boost table, even though the text
    // itself could be read.
    const bool grantable = reward && reward->amount > 0 &&
                           (reward->type != IAPRewardType::boost || BoostInfoManager::get(reward->id).has_value());
    if (grantable) return reward;
    Platform::Debug::logError("The expedition reward \"" + text + "\" cannot be granted");
    return std::nullopt;
}

// Pays out the active expedition. Each check that fails returns before anything is granted or the
// list is replaced, so the expedition remains and can be collected later.
void ExpeditionController::redeemExpedition() {
    RecordPtr<ExpeditionRecord> active = profile().GetActiveExpedition();
    if (!active) {
        Platform::Debug::logError("Redeeming Null Expedition");
        return;
    }
    // A view not yet redrawn may offer the collection early: the clock decides.
    if (active->endTime() > SynchronizedTime::now()) {
        Platform::Debug::logWarning("The expedition has not ended yet: nothing is collected");
        return;
    }
    try {
        completeExpedition();
    } catch (const LumEngine::LumException& error) {
        Platform::Debug::logError(std::string("The expedition's rewards cannot be drawn: ") + error.what());
        return;
    }
    // Fetched again because the draw updates a copy of the record; the pointer from above may
    // still show it without rewards.
    active = profile().GetActiveExpedition();
    // Every text is read before anything is granted, so a bad one cannot leave the expedition half paid.
    std::vector<Reward> rewards;
    for (const std::string& text : active->rewards) {
        std::optional<Reward> reward = checkedReward(text);
        if (!reward) return;
        rewards.push_back(std::move(*reward));
    }
    auto& inventory = InventoryController::instance();
    for (const Reward& reward : rewards) (void)inventory.dispatchReward(reward.type, reward.id, reward.amount, true);
    (void)ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueue();
    // Comes last, since the new list takes the place of the one that holds the expedition just
    // paid.
    spawnExpedition();
}

// Shortens the active expedition by seconds for cost in hard currency; a cost of 0 skips both the
// balance check and the charge. With too little money nothing is changed, and confirming the
// message leads to the shop.
void ExpeditionController::speedupExpedition(std::int32_t seconds, std::int32_t cost) {
    if (cost > 0 && profile().getHardCurrencyMoney() < cost) {
        ConfirmationPopupUIPanel::instance()
            ->inquire("Message_ErrorNotEnoughMoney", "OK", ConfirmationPopupUIPanel::Avatar::NotEnough, false)
            .onSuccess([](const ConfirmationResponse& answer) {
                if (answer == ConfirmationResponse::Confirm) DevStateMachine::instance().goToState(TzState::Quarvel_Shop);
            });
        return;
    }
    // An answer that arrives late may find the expedition collected meanwhile.
    const RecordPtr<ExpeditionRecord> active = profile().GetActiveExpedition();
    if (!active) {
        Platform::Debug::logWarning("No expedition runs to speed up");
        return;
    }
    // Charged only now that a running expedition is certain, so a late answer costs nothing.
    if (cost > 0) profile().reduceMoney(CurrencyType::Hard, cost);
    (void)profile().UpdateExpedition(active, [seconds](ExpeditionRecord& copy) { copy.AddSpeedup(seconds); });
}

void ExpeditionController::redraw() {
    // The new list is stored before the state change, so the expedition screen opens on the new
    // offers.
    spawnExpedition();
    DevStateMachine::instance().goToState(TzState::Quarvel_Expedition);
}

// Redraws the offers at the player's request: first from the daily free redraws, then in exchange
// for an ad. Does nothing while an expedition is active, as a redraw would replace it.
void ExpeditionController::RequestRefreshExpedition() {
    if (profile().GetActiveExpedition()) return;
    if (profile().isDailyLimitAvailable(DailyLimitType::Expedition_resetList)) {
        profile().useDailyLimit(DailyLimitType::Expedition_resetList);
        redraw();
        return;
    }
    // The answer comes later, so the callback checks the active expedition and the ad limit
    // afresh. It captures nothing and reaches the controller through instance().
    GameForScreens::instance().requestAdPopup(DailyLimitType::Expedition_resetListAds).onSuccess([](const bool& watched) {
        // The list stays while an expedition runs, however the answer came, and once the day's redraw ads ran out.
        if (!watched || profile().GetActiveExpedition() ||
            !profile().isDailyLimitAvailable(DailyLimitType::Expedition_resetListAds))
            return;
        // The ad's use is counted only here, after it was watched and the redraw is certain to
        // follow.
        profile().useDailyLimit(DailyLimitType::Expedition_resetListAds);
        ExpeditionController::instance().redraw();
    });
}

}  // namespace Brask::Quarvel
