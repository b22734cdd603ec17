#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/RegistrationGroup.h"
#include "framework/foundation/datastructure/StringIntPair.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/MutableMap.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/MutableSingleSeq.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// The income earned while away: a rate per second for every bank, elevator
// and unlocked floor of every world, one rate per world (the slowest link of
// its production chain) and one for the whole game, kept current while the
// player plays. Each world's record carries the idle account that accrues
// these rates segment by segment along the boost history. Main thread only.
class IdleCashController {
public:
    using RateMap = LumEngine::observable::MutableMap<std::string, BigIntFloat>;
    using FloorRateMap = LumEngine::observable::MutableMap<LumEngine::datastructure::StringIntPair, BigIntFloat>;

    // Divides the bank, elevator and floor rates: idle earns less than play.
    static constexpr std::int32_t IdleCashPenalty = 10;

    [[nodiscard]] static IdleCashController& instance();
    // Test only: the next instance() starts empty.
    static void resetForTests();

    // Unset until first computed.
    const std::shared_ptr<LumEngine::observable::MutableSingleSeq<BigIntFloat>> gameTotalIdleCash;
    // Per world before boosts; per floor by (world id, row); per bank and
    // elevator by world id.
    const std::shared_ptr<RateMap> idleCashOfEachWorld;
    const std::shared_ptr<FloorRateMap> idleCashOfEachFloor;
    const std::shared_ptr<RateMap> idleCashOfEachBank;
    const std::shared_ptr<RateMap> idleCashOfEachElevator;

    IdleCashController();
    IdleCashController(const IdleCashController&) = delete;
    IdleCashController& operator=(const IdleCashController&) = delete;

    // Follows the profile's and the inventory's records (only in game-flow
    // states after `Quarvel_ResetUser`), then recomputes every rate.
    void initialize();
    // Stops following the records; the rates stay.
    void clear();
    // Forgets every rate.
    void terminate();

    // Every unlocked floor, every world, then the total.
    void updateIdleCash();
    // One floor, its world, then the total.
    void updateIdleCash(const std::string& worldID, std::int32_t row);
    // Every unlocked floor of a world, the world, then the total.
    void updateIdleCash(const std::string& worldID);
    // A level of -1 reads the level from the profile.
    void updateBank(const std::string& worldID, std::int32_t level = -1);
    void updateElevator(const std::string& worldID, std::int32_t level = -1);
    // A floor's rate, not stored: 0 without a tower, and 0 when the tower's
    // attack speed or damage per second is 0 (there is no kill cycle).
    [[nodiscard]] BigIntFloat CalculateFloorIdleCashRate(const std::string& worldID, std::int32_t row) const;
    // The world's rate: the least of its floors, bank and elevator (ties to
    // the floors, then the bank).
    void sumIdleCash(const std::string& worldID);
    // The game total: every world times the boost multiplier now and the
    // lasting multipliers.
    void sumIdleCash();

    // The lasting multipliers: prestige, two room buffs, the mine weapon and
    // the referral bonus, in float.
    [[nodiscard]] float GetAllNonBoostMultiplier() const;
    // 0 when unknown or unset.
    [[nodiscard]] BigIntFloat GetAllWorldIdleCashRate() const;
    [[nodiscard]] BigIntFloat GetWorldIdleCashRate(const std::string& worldID) const;
    [[nodiscard]] BigIntFloat GetBankIdleCashRate(const std::string& worldID) const;
    [[nodiscard]] BigIntFloat GetElevatorIdleCashRate(const std::string& worldID) const;
    [[nodiscard]] BigIntFloat GetFloorTotalIdleCashRate(const std::string& worldID) const;
    // Computes and stores a missing floor first (world and total untouched).
    [[nodiscard]] BigIntFloat GetFloorIdleCashRate(const std::string& worldID, std::int32_t row);

    // Accrues the world's account up to now. Throws KeyNotFoundException for
    // a world the profile does not hold.
    void UpdateSavedIdleCash(const std::string& worldID);
    // Pays the account (doubled on request) times the lasting multipliers,
    // never less than 0, then closes it.
    void CollectIdleCash(const std::string& worldID, bool doubleIdleCash);
    // Closes the account without paying, then drops the boosts no account
    // needs any more.
    void SetWorldLastCollected(const std::string& worldID);

    // Whether `initialize` follows the records now.
    [[nodiscard]] bool following() const noexcept { return following_; }

private:
    void storeFloor(const std::string& worldID, std::int32_t row);
    void updateEveryWorld(bool elevator, bool bank);

    const std::shared_ptr<LumEngine::concurrent::RegistrationGroup> regs;
    bool following_ = false;
};

}  // namespace Brask::Quarvel

// The rate containers cost the compiler much: each is instantiated once, in
// IdleCashRateMaps.cpp and IdleCashFloorRates.cpp, and only declared here.
namespace LumEngine::observable {

extern template class MutableMap<std::string, Brask::Quarvel::BigIntFloat>;
extern template class LiveSequences<std::string, Brask::Quarvel::BigIntFloat>;
extern template class MutableSeq<Brask::Quarvel::BigIntFloat>;
extern template class MutableSeq<datastructure::Pair<std::string, Brask::Quarvel::BigIntFloat>>;
extern template class MutableSingleSeq<Brask::Quarvel::BigIntFloat>;
extern template class MutableMap<datastructure::StringIntPair, Brask::Quarvel::BigIntFloat>;
extern template class LiveSequences<datastructure::StringIntPair, Brask::Quarvel::BigIntFloat>;
extern template class MutableSeq<datastructure::Pair<datastructure::StringIntPair, Brask::Quarvel::BigIntFloat>>;

}  // namespace LumEngine::observable
