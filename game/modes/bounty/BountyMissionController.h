#pragma once

#include <cstdint>
#include <memory>

#include "framework/observable/MutableSeq.h"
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

    [[nodiscard]] static BountyMissionController& instance();
    // Test only: the next instance() starts empty.
    static void resetForTests();

    // The offered missions, in the difficulty table's row order.
    [[nodiscard]] std::shared_ptr<const LumEngine::observable::Seq<BountyMissionRecord>> BountyMissionItemInfoCollection() const {
        return records_;
    }

    // Clears the list and rolls one mission per row of the difficulty table.
    void initBountyMissionList();
    // A uniform position in the difficulty's mission list.
    [[nodiscard]] BountyMissionRecord RollNewBountyMission(BountyMissionDifficulty difficulty);
    // Re-rolls every offered mission in place, each an update of its position.
    void refreshBountyMissionList();
    // The refresh button: a free refresh of the day, else a rewarded ad.
    void RequestRefreshBountyMission();
    // Adds the tickets earned since the refill stamp.
    void CalculateCountDownReward();
    // The player's strength at rarity from the five highest towers.
    [[nodiscard]] BigIntFloat GetHighestLevelTowerMultiplier(std::int32_t rarity);

    void saveBountyMissionDataToLocal();
    void loadBountyMissionDataFromLocal();
    void resetBountyMissionData();

private:
    std::shared_ptr<Records> records_ = Records::create();
};

}  // namespace Brask::Quarvel
