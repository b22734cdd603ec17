#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string_view>

#include "platform/Decimal.h"
#include "platform/Guid.h"
#include "platform/serialization/RecordGraph.h"

// The platform's own record layouts (collections, boxed values, dates, GUIDs,
// decimals, big integers), read from a record graph and checked. Every
// function throws SerializationError on a record that does not have the
// layout.
namespace Platform::Nrbf {

// Ticks in the low 62 bits of a stored DateTime, its kind in the top two.
inline constexpr std::uint64_t kDateTimeTicksMask = (std::uint64_t{1} << 62) - 1;
inline constexpr std::int64_t kDateTimeMaxTicks = 3'155'378'975'999'999'999;

enum class SystemRecord : std::uint8_t { None, List, Dictionary, BigInteger, DateTime, TimeSpan, Guid, Decimal, Boxed };

// Which of the platform's layouts a class of this full name has.
[[nodiscard]] SystemRecord systemRecordOf(std::string_view className) noexcept;

// "Unspecified", "Utc" or "Local" (kind 3 is local too) of a stored DateTime.
[[nodiscard]] std::string_view dateTimeKindName(std::uint64_t data) noexcept;

struct ListMembers {
    Value items;  // null or an array of at least `size` elements
    std::uint32_t size = 0;
    const MemberType* declaredItems = nullptr;  // when the record carried types
};

// The members of a generic list, checked: `_size` at least 0 and within `_items`.
[[nodiscard]] ListMembers listMembers(const RecordGraph& graph, const Record& list);

struct DictionaryMembers {
    const Record* pairs = nullptr;  // the pair array; null when there are no pairs
    std::uint32_t pairCount = 0;
};

// The pairs of a generic dictionary. A hash size of 0 reads as empty whatever
// the pairs hold, as the platform reads it; a negative one, or pairs that are
// not an array, fail.
[[nodiscard]] DictionaryMembers dictionaryMembers(const RecordGraph& graph, const Record& dictionary);

struct KeyValue {
    Value key;
    Value value;
    const MemberType* declaredKey = nullptr;
    const MemberType* declaredValue = nullptr;
};

// Pair `index` (< pairCount); a null pair or key fails.
[[nodiscard]] KeyValue keyValueAt(const RecordGraph& graph, const DictionaryMembers& dictionary, std::uint32_t index);

[[nodiscard]] mpz_class bigIntegerOf(const RecordGraph& graph, const Record& record);
// The stored ticks and kind of a boxed DateTime; ticks beyond the last day fail.
[[nodiscard]] std::uint64_t dateTimeDataOf(const RecordGraph& graph, const Record& record);
[[nodiscard]] std::int64_t timeSpanTicksOf(const RecordGraph& graph, const Record& record);
[[nodiscard]] Guid guidOf(const RecordGraph& graph, const Record& record);
[[nodiscard]] Decimal decimalOf(const RecordGraph& graph, const Record& record);
// `m_value` of a boxed primitive.
[[nodiscard]] Value boxedValueOf(const RecordGraph& graph, const Record& record);

// Checks a stored DateTime's ticks.
void checkDateTimeData(std::uint64_t data);

}  // namespace Platform::Nrbf
