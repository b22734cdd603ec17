/*
 * Recognises the platform's own classes by name and takes their values out of a graph's member
 * records. systemRecordOf picks the kind, and the matching function reads the members by name
 * through helpers that throw a SerializationError naming the class when one is absent or of
 * another type. For a dictionary, dictionaryMembers finds the array of pairs, and keyValueAt then
 * checks and reads a pair at a time. The list and dictionary results hold pointers into the graph,
 * which must outlive them.
 */
#include "platform/serialization/SystemRecords.h"

#include <string>

#include "platform/serialization/BigIntegerParts.h"
#include "platform/serialization/NrbfFormat.h"
#include "platform/serialization/SerializationError.h"

namespace Platform::Nrbf {

namespace {

[[noreturn]] void malformed(std::string_view className, std::string_view what) {
    throw SerializationError("binary stream: malformed " + std::string(className) + ": " + std::string(what));
}

Value requiredMember(const RecordGraph& graph, const Record& record, std::string_view name) {
    // Absent and null differ: a member that is there but null is returned, and the caller decides
    // what it means.
    const auto v = graph.member(record, name);
    if (!v) malformed(graph.classInfo(record).name, "no member '" + std::string(name) + "'");
    return *v;
}

Value primitiveMember(const RecordGraph& graph, const Record& record, std::string_view name, PrimitiveType type) {
    const Value v = requiredMember(graph, record, name);
    // The type must match exactly, with no widening. A payload is a value or an offset depending
    // on its type, so an Int32 read as 64 bits would be taken for a position in the stream.
    if (!v.isPrimitive() || v.primitiveType() != type) {
        malformed(graph.classInfo(record).name, std::string(name) + " is not " + std::string(primitiveName(type)));
    }
    return v;
}

const MemberType* declaredMember(const RecordGraph& graph, const Record& record, std::string_view name) {
    const ClassInfo& info = graph.classInfo(record);
    // Null stands for a class record that carried no types, or for a name it lacks. Otherwise
    // memberTypes runs parallel to memberNames, and the pointer leads into the graph.
    if (info.memberTypes.empty()) return nullptr;
    for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
        if (info.memberNames[i] == name) return &info.memberTypes[i];
    }
    return nullptr;
}

bool isArray(const Record& record) { return record.kind != RecordKind::Class && record.kind != RecordKind::String; }

}  // namespace

SystemRecord systemRecordOf(std::string_view name) noexcept {
    // Generic class names carry their type arguments after the prefix, so these two are matched by
    // their beginning. The names with a layout of their own are settled before the loop, so they
    // cannot come out as Boxed.
    if (name.starts_with(kListClassPrefix)) return SystemRecord::List;
    if (name.starts_with(kDictionaryClassPrefix)) return SystemRecord::Dictionary;
    if (name == kBigIntegerClass) return SystemRecord::BigInteger;
    if (name == "System.DateTime") return SystemRecord::DateTime;
    if (name == "System.TimeSpan") return SystemRecord::TimeSpan;
    if (name == "System.Guid") return SystemRecord::Guid;
    if (name == "System.Decimal") return SystemRecord::Decimal;
    for (std::uint8_t code = 1; code <= 16; ++code) {
        if (isValuePrimitive(code) && name == primitiveClassName(static_cast<PrimitiveType>(code))) {
            return SystemRecord::Boxed;
        }
    }
    return SystemRecord::None;
}

std::string_view dateTimeKindName(std::uint64_t data) noexcept {
    // The two top bits hold the kind. Both 2 and 3 mean Local, 3 marking an ambiguous local time
    // when the clocks go back.
    switch (data >> 62) {
        case 0: return "Unspecified";
        case 1: return "Utc";
        default: return "Local";
    }
}

ListMembers listMembers(const RecordGraph& graph, const Record& list) {
    const std::string& name = graph.classInfo(list).name;
    const Value items = requiredMember(graph, list, "_items");
    const Value size = primitiveMember(graph, list, "_size", PrimitiveType::Int32);
    const std::int32_t count = graph.primitive<std::int32_t>(size);
    // Must precede the unsigned casts below, where -1 would become 4294967295.
    if (count < 0) malformed(name, "negative _size " + std::to_string(count));
    // The array may be longer than the list, since its spare slots can be stored too: a _size of 3
    // fits a length of 4, and 5 does not. A missing array is accepted only with a _size of 0.
    if (items.isNull()) {
        if (count != 0) malformed(name, std::to_string(count) + " items without an item array");
    } else if (!items.isRecord() || !isArray(graph.record(items.recordIndex()))) {
        malformed(name, "_items is not an array");
    } else if (static_cast<std::uint32_t>(count) > graph.record(items.recordIndex()).length) {
        malformed(name, "_size " + std::to_string(count) + " exceeds its array of " +
                            std::to_string(graph.record(items.recordIndex()).length));
    }
    return {items, static_cast<std::uint32_t>(count), declaredMember(graph, list, "_items")};
}

DictionaryMembers dictionaryMembers(const RecordGraph& graph, const Record& dictionary) {
    const std::string& name = graph.classInfo(dictionary).name;
    const std::int32_t hashSize =
        graph.primitive<std::int32_t>(primitiveMember(graph, dictionary, "HashSize", PrimitiveType::Int32));
    if (hashSize < 0) malformed(name, "negative HashSize " + std::to_string(hashSize));
    const auto pairs = graph.member(dictionary, "KeyValuePairs");
    // A HashSize of 0 means empty even if pairs are present. Any other value is not compared with
    // the number of pairs: the count comes from the array's length, trailing nulls included, and
    // keyValueAt rejects those.
    if (hashSize == 0 || !pairs || pairs->isNull()) return {};
    if (!pairs->isRecord() || graph.record(pairs->recordIndex()).kind != RecordKind::ObjectArray) {
        malformed(name, "KeyValuePairs is not an array of pairs");
    }
    const Record& array = graph.record(pairs->recordIndex());
    return {&array, array.length};
}

KeyValue keyValueAt(const RecordGraph& graph, const DictionaryMembers& dictionary, std::uint32_t index) {
    const Value pair = graph.element(*dictionary.pairs, index);
    if (!pair.isRecord() || graph.record(pair.recordIndex()).kind != RecordKind::Class ||
        !graph.classInfo(graph.record(pair.recordIndex())).name.starts_with(kKeyValuePairClassPrefix)) {
        malformed("System.Collections.Generic.Dictionary", "pair " + std::to_string(index) + " is not a KeyValuePair");
    }
    const Record& record = graph.record(pair.recordIndex());
    KeyValue out{requiredMember(graph, record, "key"), requiredMember(graph, record, "value"),
                 declaredMember(graph, record, "key"), declaredMember(graph, record, "value")};
    if (out.key.isNull()) malformed("System.Collections.Generic.Dictionary", "the key of pair " + std::to_string(index) + " is null");
    return out;
}

mpz_class bigIntegerOf(const RecordGraph& graph, const Record& record) {
    const Value sign = primitiveMember(graph, record, "_sign", PrimitiveType::Int32);
    const Value bits = requiredMember(graph, record, "_bits");
    // A small number lives in _sign alone: a _sign of -5 without _bits is -5. Otherwise _bits
    // holds the magnitude in 32-bit words and _sign gives its sign.
    if (bits.isNull()) return bigIntegerFromSign(graph.primitive<std::int32_t>(sign));
    const Record* words = bits.isRecord() ? &graph.record(bits.recordIndex()) : nullptr;
    if (words == nullptr || words->kind != RecordKind::PrimitiveArray || words->elementType != PrimitiveType::UInt32) {
        malformed(kBigIntegerClass, "_bits is not UInt32[]");
    }
    return bigIntegerFromBits(graph.primitive<std::int32_t>(sign), graph.primitiveData(*words));
}

void checkDateTimeData(std::uint64_t data) {
    // The kind bits are masked off first, as a Utc value with them is at least 2^62 and would
    // exceed the limit.
    if (static_cast<std::int64_t>(data & kDateTimeTicksMask) > kDateTimeMaxTicks) {
        malformed("System.DateTime", "ticks " + std::to_string(data & kDateTimeTicksMask) + " beyond the last day");
    }
}

std::uint64_t dateTimeDataOf(const RecordGraph& graph, const Record& record) {
    const std::uint64_t data =
        graph.primitive<std::uint64_t>(primitiveMember(graph, record, "dateData", PrimitiveType::UInt64));
    checkDateTimeData(data);
    return data;
}

std::int64_t timeSpanTicksOf(const RecordGraph& graph, const Record& record) {
    return graph.primitive<std::int64_t>(primitiveMember(graph, record, "_ticks", PrimitiveType::Int64));
}

Guid guidOf(const RecordGraph& graph, const Record& record) {
    Guid::Bytes bytes{};
    const auto a = graph.primitive<std::uint32_t>(primitiveMember(graph, record, "_a", PrimitiveType::Int32));
    const auto b = graph.primitive<std::uint32_t>(primitiveMember(graph, record, "_b", PrimitiveType::Int16));
    const auto c = graph.primitive<std::uint32_t>(primitiveMember(graph, record, "_c", PrimitiveType::Int16));
    // _a, _b and _c go in with the high byte first: an _a of 0x01020304 gives 01 02 03 04. A
    // negative _b or _c arrives sign-extended to 32 bits, but the casts keep just its low 16, so
    // -2 gives FF FE.
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(a >> (24 - 8 * i));
    bytes[4] = static_cast<std::uint8_t>(b >> 8);
    bytes[5] = static_cast<std::uint8_t>(b);
    bytes[6] = static_cast<std::uint8_t>(c >> 8);
    bytes[7] = static_cast<std::uint8_t>(c);
    constexpr std::string_view rest[] = {"_d", "_e", "_f", "_g", "_h", "_i", "_j", "_k"};
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[8 + i] = graph.primitive<std::uint8_t>(primitiveMember(graph, record, rest[i], PrimitiveType::Byte));
    }
    return Guid(bytes);
}

Decimal decimalOf(const RecordGraph& graph, const Record& record) {
    const auto word = [&](std::string_view name) {
        return graph.primitive<std::uint32_t>(primitiveMember(graph, record, name, PrimitiveType::Int32));
    };
    // The first three words form a 96-bit integer, and flags holds its sign and decimal scale: a
    // lo of 150 with scale 2 is 1.50.
    const auto d = Decimal::fromParts(word("lo"), word("mid"), word("hi"), word("flags"));
    if (!d) malformed("System.Decimal", "invalid flags");
    return *d;
}

Value boxedValueOf(const RecordGraph& graph, const Record& record) {
    const Value v = requiredMember(graph, record, "m_value");
    // The primitive's type is not compared with the class name, so a caller has to go by
    // primitiveType().
    if (!v.isPrimitive()) malformed(graph.classInfo(record).name, "m_value is not a primitive");
    return v;
}

}  // namespace Platform::Nrbf
