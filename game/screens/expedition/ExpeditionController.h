#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/containers/ProfileContainers.h"
#include "game/profile/records/ExpeditionRecord.h"
#include "game/shell/data/rows/IAPRewardType.h"

namespace Brask::Quarvel {

// The rules of expeditions: drawing the offered list, starting one, drawing
// its rewards once, speeding it up and collecting it, and redrawing the list
// by hand. Records are replaced by edited copies in the profile's list.
// Chance comes from a generator of its own, seeded from the clock unless a
// test installs another. Main thread only.
class ExpeditionController {
public:
    // Next(n): a uniform integer from 0 to n - 1; 0 when n is 0 or less.
    using Next = std::function<std::int32_t(std::int32_t n)>;

    // One reward text read back.
    struct Reward {
        IAPRewardType type = IAPRewardType::none;
        std::int32_t amount = 1;
        std::string id;
    };

    static constexpr const char* hardcurrencyString = "HardCurrency";
    static constexpr const char* boostString = "Boost";

    [[nodiscard]] static ExpeditionController& instance();
    // Test only: the next instance() makes a fresh controller.
    static void resetForTests();

    ExpeditionController();

    // Replaces the generator (tests, and the sample save's fixed seed).
    void setGenerator(Next next) { next_ = std::move(next); }
    // The generator back to the game's algorithm, from seed.
    void reseed(std::uint64_t seed);

    // Replaces the profile's list by expeditionPerDraw records of drawn
    // rarities. With no rarity weighted above 0 the list is emptied and an
    // error logged.
    void spawnExpedition();
    // Starts the record now. Throws InvalidOperationException for a redeemed
    // or started record; logs and does nothing for one no longer listed.
    void startExpedition(const RecordPtr<ExpeditionRecord>& record);
    // Draws the active expedition's rewards unless it has them already.
    void completeExpedition();
    // Collects the active expedition: every reward text is checked first; a
    // bad one is logged and nothing is granted (the expedition stays). Else
    // all are granted through the received-items queue, the queue is shown
    // and a fresh list drawn. Without an active expedition: the error
    // "Redeeming Null Expedition".
    void redeemExpedition();
    // Takes cost hard currency (when above 0) and shortens the active
    // expedition by seconds. Short of money: the not-enough question, whose
    // Confirm opens the shop. Without an active expedition nothing changes.
    void speedupExpedition(std::int32_t seconds, std::int32_t cost);
    // The hand redraw: refused while an expedition runs; the day's free use
    // first, then an ad offer; either redraws and enters the screen anew.
    void RequestRefreshExpedition();
    // Draws the active expedition's rewards (replacing any). Throws
    // NotImplementedException for a reward command of another name and
    // InvalidArgumentException for one that does not read, storing nothing.
    void drawReward();
    // The index of the first running sum above Next(last sum); -1 when none is.
    [[nodiscard]] std::int32_t drawIndex(const std::vector<std::int32_t>& runningSums);
    // Reads "HardCurrency-20" or "Boost-2xboost2h". Throws
    // NotImplementedException for another name.
    [[nodiscard]] static Reward parseExpeditionRewardString(const std::string& text);
    // The reward text when it can be granted: a known name, an amount above 0,
    // a boost id that names a boost. None, logged, otherwise.
    [[nodiscard]] static std::optional<Reward> checkedReward(const std::string& text);
    // Seconds of "2h30m"-style text; logs "Invalid Parameter" for misplaced,
    // repeated or missing letters and an error for a number that does not
    // read, returning what was summed before it.
    [[nodiscard]] static std::int32_t stringToSeconds(const std::string& text);
    // The rarity's base duration plus a spread in [-variation, variation).
    [[nodiscard]] std::int32_t getTime(ExpeditionRarity rarity);
    [[nodiscard]] static std::int32_t getRewardCount(ExpeditionRarity rarity);
    void setAllExpeditions(const std::vector<RecordPtr<ExpeditionRecord>>& expeditions);

    // A new offered record of the rarity.
    [[nodiscard]] RecordPtr<ExpeditionRecord> createExpedition(ExpeditionRarity rarity);
    // -1 until the first list is drawn.
    [[nodiscard]] std::int32_t expeditionPerSpawn() const noexcept { return expeditionPerSpawn_; }

private:
    [[nodiscard]] std::int32_t next(std::int32_t n) { return n > 0 ? next_(n) : 0; }
    void redraw();

    std::int32_t expeditionPerSpawn_ = -1;
    Next next_;
};

}  // namespace Brask::Quarvel
