#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/Seq.h"
#include "game/modes/bounty/BountyMissionRecord.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// The rules of bounty missions: one offered mission per difficulty row,
// re-rolled by the refresh button and after a win; the tickets that pay a
// start and refill by the hour on the synchronised clock; the player's
// strength at a rarity. Saves as "bountyMissionRecord.byte". Lives for the
// program. Main thread only.
class BountyMissionController {
public:
    static constexpr std::int32_t GiveBountyTicketInMin = 60;
    static constexpr const char* saveName = "bountyMissionRecord.byte";

    using Records = LumEngine::observable::MutableSeq<BountyMissionRecord>;
    // Next(n): a uniform integer from 0 to n - 1, for n above 0.
    using Next = std::function<std::int32_t(std::int32_t n)>;

    [[nodiscard]] static BountyMissionController& instance();
    // Test only: the next instance() starts empty.
    static void resetForTests();

    BountyMissionController();
    BountyMissionController(const BountyMissionController&) = delete;
    BountyMissionController& operator=(const BountyMissionController&) = delete;

    // The offered missions, in the difficulty table's row order.
    [[nodiscard]] LumEngine::observable::SeqPtr<BountyMissionRecord> BountyMissionItemInfoCollection() const {
        return records_;
    }

    // Replaces the rolls' source (tests); the game draws from MineRandom.
    void setGenerator(Next next) { next_ = std::move(next); }

    // Clears the list and rolls one mission per row of the difficulty table;
    // a row without missions offers nothing (logged).
    void initBountyMissionList();
    // A uniform position in the difficulty's mission list. Throws
    // KeyNotFoundException for a difficulty without a row and
    // InvalidOperationException for one without missions.
    [[nodiscard]] BountyMissionRecord RollNewBountyMission(BountyMissionDifficulty difficulty);
    // Re-rolls every offered mission in place, each an update of its position.
    void refreshBountyMissionList();
    // The refresh button: a free refresh of the day, else a rewarded ad.
    void RequestRefreshBountyMission();

    // Adds the tickets earned since the refill stamp: whole hours only, the
    // stamp moving by the hours counted even when the maximum drops some. A
    // full count or an unset stamp only sets the stamp to now; a stamp in
    // the future changes nothing.
    void CalculateCountDownReward();
    // Seconds to the next ticket from the stamp (fractions kept).
    [[nodiscard]] double secondsToNextTicket() const;
    // Spends one ticket; from a full count the refill hour starts now. False,
    // logged, with none held.
    bool SpendTicket();
    // The countdown ran out: one ticket more, the stamp now.
    void AddTicketFromCountdown();
    // A watched ad: one of the day's ticket ads used, one ticket added. False,
    // taking nothing, with no ticket ad left today or the tickets full.
    bool AddTicketFromAd();
    // A ticket spent on a mission that could not start.
    void GiveBackTicket();
    [[nodiscard]] std::int32_t tickets() const;
    [[nodiscard]] std::int32_t maxTickets() const;
    [[nodiscard]] bool ticketsFull() const;

    // The player's strength at rarity from the five highest towers; a level
    // without its row in the level table is skipped (logged).
    [[nodiscard]] BigIntFloat GetHighestLevelTowerMultiplier(std::int32_t rarity);

    // The offered record's mission and its difficulty row's display name;
    // none when the table no longer has it.
    struct OfferedMission {
        BountyMissionItemInfo mission;
        LumEngine::datastructure::LocalizationKey displayDifficulty;
    };
    [[nodiscard]] static std::optional<OfferedMission> missionOf(const BountyMissionRecord& record);

    // Whether every text is a reward the inventory would grant (read, amount
    // above 0, a known id, a granted kind); false, logged, at the first that
    // is not. Grants nothing.
    [[nodiscard]] static bool checkRewardList(const std::vector<std::string>& texts);

    void saveBountyMissionDataToLocal();
    // Appends the saved records; a record whose difficulty lost its row
    // rebuilds the whole list, one whose position no longer fits is
    // re-rolled (both logged). Without the entry a new list is built.
    void loadBountyMissionDataFromLocal();
    void resetBountyMissionData();

    // The save hooks of `SaveOwner::BountyMissions` (call after SaveLoadHandler::configure).
    static void registerSaveOwner();

private:
    [[nodiscard]] std::optional<BountyMissionRecord> roll(BountyMissionDifficulty difficulty);

    std::shared_ptr<Records> records_ = Records::create();
    Next next_;
};

}  // namespace Brask::Quarvel
