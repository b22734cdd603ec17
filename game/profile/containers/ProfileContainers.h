/*
 * Names the profile's record containers and declares their shared template instantiations. Code
 * that includes it can use the container types freely, while the member code of those declared
 * `extern` below is generated in the units that define them. A keyed set is made through
 * makeRecordSet, which ties each record kind to the key it is looked up by. Adding a kind of
 * record set therefore takes a factory specialisation and `extern` lines here, and the matching
 * definitions in a unit.
 */
#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <memory>
#include <string>

#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/KeyedSet.h"
#include "framework/observable/MutableMap.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/MutableSingleSeq.h"
#include "game/profile/boost/BoostMultiplierRecord.h"
#include "game/profile/purchase/PurchaseRecord.h"
#include "game/profile/records/BankRecord.h"
#include "game/profile/records/ElevatorRecord.h"
#include "game/profile/records/ExpeditionRecord.h"
#include "game/profile/records/FloorRecord.h"
#include "game/profile/records/SpaceShipRoomRecord.h"
#include "game/profile/records/WorldRecord.h"
#include "game/profile/statistics/StatisticsRecord.h"
#include "game/profile/weapons/WeaponRecord.h"
#include "game/shell/data/rows/DailyLimitInfo.h"

// The profile's observable containers. Each container type costs the
// compiler a few hundred megabytes (events, pools, change lists, live
// sequences), so every one is instantiated once, in its own unit under
// containers/, and only declared everywhere else.

namespace Brask::Quarvel {

// Records are const through this pointer, so an update goes in as a new record instead of an edit
// in place. That also keeps a record's key from changing while a set holds it.
template <class R>
using RecordPtr = std::shared_ptr<const R>;
// The string key is computed from the record by the function given to create(), so callers do not
// supply it apart from the record.
template <class R>
using RecordSet = LumEngine::observable::KeyedSet<std::string, RecordPtr<R>>;

// An empty set of `R` records under the key the profile looks them up by;
// one for each record kind, made beside the set's instantiation.
template <class R>
[[nodiscard]] std::shared_ptr<RecordSet<R>> makeRecordSet();
// The primary template has no body, so a kind without a specialisation compiles but fails to link.
// The specialisations are declared here because each must be known before its first use; otherwise
// the compiler would refer to the primary one.
template <>
std::shared_ptr<RecordSet<BankRecord>> makeRecordSet<BankRecord>();
template <>
std::shared_ptr<RecordSet<ElevatorRecord>> makeRecordSet<ElevatorRecord>();
// Floors are keyed by the record's key() method, where banks and elevators use mapID.
template <>
std::shared_ptr<RecordSet<FloorRecord>> makeRecordSet<FloorRecord>();
template <>
std::shared_ptr<RecordSet<WorldRecord>> makeRecordSet<WorldRecord>();
// Rooms are keyed by roomID.
template <>
std::shared_ptr<RecordSet<SpaceShipRoomRecord>> makeRecordSet<SpaceShipRoomRecord>();

}  // namespace Brask::Quarvel

namespace LumEngine::observable {

// `extern template` stops the including unit from generating the member code, so each line relies
// on one definition with exactly the same arguments. A record kind takes four lines: the set, its
// live sequences, the sequence of records and the sequence of key and record pairs. For banks, the
// first two are defined in BankRecordSet.cpp and the others in BankRecordSeqs.cpp.
extern template class KeyedSet<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::BankRecord>>;
extern template class LiveSequences<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::BankRecord>>;
extern template class MutableSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::BankRecord>>;
extern template class MutableSeq<datastructure::Pair<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::BankRecord>>>;
extern template class KeyedSet<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::ElevatorRecord>>;
extern template class LiveSequences<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::ElevatorRecord>>;
extern template class MutableSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::ElevatorRecord>>;
extern template class MutableSeq<datastructure::Pair<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::ElevatorRecord>>>;
extern template class KeyedSet<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>;
extern template class LiveSequences<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>;
extern template class MutableSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>;
extern template class MutableSeq<datastructure::Pair<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>>>;
extern template class KeyedSet<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::WorldRecord>>;
extern template class LiveSequences<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::WorldRecord>>;
extern template class MutableSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::WorldRecord>>;
extern template class MutableSeq<datastructure::Pair<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::WorldRecord>>>;
extern template class KeyedSet<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::SpaceShipRoomRecord>>;
extern template class LiveSequences<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::SpaceShipRoomRecord>>;
extern template class MutableSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::SpaceShipRoomRecord>>;
extern template class MutableSeq<datastructure::Pair<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::SpaceShipRoomRecord>>>;
// The values are GMP integers, which grow as needed, so amounts are not bound by a 64-bit limit.
extern template class MutableMap<std::int32_t, mpz_class>;
extern template class LiveSequences<std::int32_t, mpz_class>;
extern template class MutableSeq<mpz_class>;
extern template class MutableSeq<datastructure::Pair<std::int32_t, mpz_class>>;
extern template class MutableMap<Brask::Quarvel::DailyLimitType, std::int32_t>;
extern template class LiveSequences<Brask::Quarvel::DailyLimitType, std::int32_t>;
extern template class MutableSeq<Brask::Quarvel::DailyLimitType>;
extern template class MutableSeq<datastructure::Pair<Brask::Quarvel::DailyLimitType, std::int32_t>>;
// Boosts and expeditions are declared as plain sequences, with no string key and no makeRecordSet.
extern template class MutableSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::BoostMultiplierRecord>>;
extern template class MutableSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::ExpeditionRecord>>;
extern template class MutableSingleSeq<std::string>;
// Statistics and purchases are held through pointers to non-const records, unlike RecordPtr, so
// their fields can be changed in place by whoever holds the pointer.
extern template class MutableSingleSeq<std::shared_ptr<Brask::Quarvel::StatisticsRecord>>;
extern template class MutableSingleSeq<std::shared_ptr<Brask::Quarvel::PurchaseRecord>>;
extern template class MutableSingleSeq<Brask::Quarvel::RecordPtr<Brask::Quarvel::WeaponRecord>>;

}  // namespace LumEngine::observable
