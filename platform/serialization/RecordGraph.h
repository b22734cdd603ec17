#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/serialization/NrbfFormat.h"

namespace Platform::Nrbf {

using RecordIndex = std::uint32_t;

// One member value or array element: null, a primitive, or a record of the
// graph. Primitives keep their stream type; RecordGraph::primitive<T>() reads
// the stored value.
class Value {
public:
    enum class Kind : std::uint8_t {
        Null,
        Primitive,
        Record,
        Reference,  // an object id not yet resolved; never left in a finished graph
    };

    constexpr Value() noexcept = default;

    [[nodiscard]] static constexpr Value record(RecordIndex index) noexcept { return {Kind::Record, {}, index}; }
    [[nodiscard]] static constexpr Value reference(std::int32_t objectId) noexcept {
        return {Kind::Reference, {}, static_cast<std::uint32_t>(objectId)};
    }
    // A primitive from its payload: values of up to 32 bits themselves (signed
    // ones as their two's complement, floats as their bit pattern, a char as
    // its UTF-16 unit), 64-bit ones as the offset of their bytes in the graph,
    // a decimal as the index of its text.
    [[nodiscard]] static constexpr Value primitive(PrimitiveType type, std::uint32_t payload) noexcept {
        return {Kind::Primitive, type, payload};
    }

    [[nodiscard]] constexpr Kind kind() const noexcept { return kind_; }
    [[nodiscard]] constexpr bool isNull() const noexcept { return kind_ == Kind::Null; }
    [[nodiscard]] constexpr bool isPrimitive() const noexcept { return kind_ == Kind::Primitive; }
    [[nodiscard]] constexpr bool isRecord() const noexcept { return kind_ == Kind::Record; }
    // The stream type of a primitive; Null for other kinds.
    [[nodiscard]] constexpr PrimitiveType primitiveType() const noexcept { return type_; }
    [[nodiscard]] constexpr RecordIndex recordIndex() const noexcept { return payload_; }
    [[nodiscard]] constexpr std::int32_t referenceId() const noexcept { return static_cast<std::int32_t>(payload_); }
    [[nodiscard]] constexpr std::uint32_t payload() const noexcept { return payload_; }

    friend constexpr bool operator==(const Value&, const Value&) noexcept = default;

private:
    constexpr Value(Kind kind, PrimitiveType type, std::uint32_t payload) noexcept
        : kind_(kind), type_(type), payload_(payload) {}

    Kind kind_ = Kind::Null;
    PrimitiveType type_ = PrimitiveType::Null;
    std::uint32_t payload_ = 0;
};

// The payload of a primitive of at most 32 bits stored little-endian at `p`.
[[nodiscard]] inline std::uint32_t narrowPayload(PrimitiveType type, const std::uint8_t* p) noexcept {
    switch (type) {
        case PrimitiveType::Boolean: return p[0] != 0 ? 1 : 0;
        case PrimitiveType::Byte: return p[0];
        case PrimitiveType::SByte: return static_cast<std::uint32_t>(std::int32_t{static_cast<std::int8_t>(p[0])});
        case PrimitiveType::UInt16: return static_cast<std::uint32_t>(p[0] | p[1] << 8);
        case PrimitiveType::Int16:
            return static_cast<std::uint32_t>(std::int32_t{static_cast<std::int16_t>(p[0] | p[1] << 8)});
        default:
            return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                   std::uint32_t{p[3]} << 24;
    }
}

enum class RecordKind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray, StringArray };

// The declared type of one member, when the class record carried types.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitiveType = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string className;                              // SystemClass and Class
};

// A class layout as the stream recorded it; shared by every record of the class.
struct ClassInfo {
    std::string name;
    std::string library;  // empty for the platform's core classes
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when the record carried no types
};

// One object of the stream. Where the fields point depends on the kind: class
// records and object arrays own `count` values from `first`; strings own
// `count` bytes of text from `first`; primitive arrays own `length` elements
// from byte `first` (or values, for Char and Decimal, whose size varies).
struct Record {
    RecordKind kind = RecordKind::Class;
    PrimitiveType elementType = PrimitiveType::Null;
    std::int32_t id = 0;
    std::uint32_t classIndex = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t length = 0;
};

// The objects of one stream as records, before any type is bound to them:
// class records with named members, strings, and arrays. References are
// resolved to records; a record may be reached from several places. Texts and
// wide primitives are read from the stream's bytes: the graph's own copy, or
// the caller's (readBorrowedRecordGraph).
class RecordGraph {
public:
    RecordGraph() = default;
    RecordGraph(const RecordGraph& other);
    RecordGraph(RecordGraph&&) noexcept = default;
    RecordGraph& operator=(const RecordGraph& other);
    RecordGraph& operator=(RecordGraph&&) noexcept = default;
    // Leaves its buffers to the next read on this thread.
    ~RecordGraph();

    [[nodiscard]] RecordIndex rootIndex() const noexcept { return root_; }
    [[nodiscard]] const Record& root() const noexcept { return records_[root_]; }
    [[nodiscard]] const Record& record(RecordIndex index) const noexcept { return records_[index]; }
    [[nodiscard]] std::size_t recordCount() const noexcept { return records_.size(); }
    [[nodiscard]] std::size_t classCount() const noexcept { return classes_.size(); }
    // The bytes of all texts together.
    [[nodiscard]] std::size_t textSize() const noexcept { return textSize_; }

    // The layout of a class record.
    [[nodiscard]] const ClassInfo& classInfo(const Record& record) const noexcept {
        return classes_[record.classIndex];
    }
    [[nodiscard]] const ClassInfo& classInfo(std::uint32_t classIndex) const noexcept {
        return classes_[classIndex];
    }
    // The member values of a class record, in the order of `classInfo().memberNames`.
    [[nodiscard]] std::span<const Value> members(const Record& record) const noexcept {
        return {values_.data() + record.first, record.count};
    }
    // The value of the named member, or nullopt when the class has none.
    [[nodiscard]] std::optional<Value> member(const Record& record, std::string_view name) const;

    // The text of a string record.
    [[nodiscard]] std::string_view text(const Record& record) const noexcept { return textAt(record.first, record.count); }
    // The text of a Decimal primitive.
    [[nodiscard]] std::string_view decimalText(const Value& value) const noexcept {
        const auto [first, length] = decimals_[value.payload()];
        return textAt(first, length);
    }

    // The primitive as `T` (an arithmetic type or char16_t); meaningful when
    // `T` matches `value.primitiveType()`.
    template <class T>
    [[nodiscard]] T primitive(const Value& value) const noexcept {
        if constexpr (sizeof(T) == 8) {
            std::uint64_t raw = 0;
            std::memcpy(&raw, stream_.data() + value.payload(), 8);
            if constexpr (std::endian::native == std::endian::big) raw = byteSwap(raw);
            return std::bit_cast<T>(raw);
        } else if constexpr (std::is_same_v<T, bool>) {
            return value.payload() != 0;
        } else if constexpr (std::is_same_v<T, float>) {
            return std::bit_cast<float>(value.payload());
        } else {
            static_assert(std::is_integral_v<T> || std::is_same_v<T, char16_t>);
            return static_cast<T>(value.payload());
        }
    }

    // The length of an array record.
    [[nodiscard]] std::uint32_t length(const Record& record) const noexcept { return record.length; }
    // Element `index` (< length) of an array record.
    [[nodiscard]] Value element(const Record& record, std::uint32_t index) const noexcept;
    // The little-endian bytes of a primitive array of fixed-size elements.
    [[nodiscard]] std::span<const std::uint8_t> primitiveData(const Record& record) const noexcept {
        return {stream_.data() + record.first, std::size_t{record.length} * primitiveSize(record.elementType)};
    }
    // The stored elements of an object or string array; elements past its end
    // (a trailing run of nulls) are null.
    [[nodiscard]] std::span<const Value> storedElements(const Record& record) const noexcept {
        return {values_.data() + record.first, record.count};
    }

private:
    friend class GraphBuilder;

    // Starts an empty graph in the buffers a graph before it left behind.
    void takeSpareBuffers();
    [[nodiscard]] bool owns() const noexcept { return !bytes_.empty() && stream_.data() == bytes_.data(); }

    // Texts are read where the stream holds them; only those the reader had
    // to mend (ill-formed UTF-8) live in text_, their offsets so marked.
    static constexpr std::uint32_t kMended = std::uint32_t{1} << 31;
    [[nodiscard]] std::string_view textAt(std::uint32_t first, std::uint32_t length) const noexcept {
        if ((first & kMended) != 0) return std::string_view(text_).substr(first & ~kMended, length);
        return {reinterpret_cast<const char*>(stream_.data()) + first, length};
    }

    static constexpr std::uint64_t byteSwap(std::uint64_t v) noexcept {
        std::uint64_t out = 0;
        for (int i = 0; i < 8; ++i) out = out << 8 | ((v >> (8 * i)) & 0xFF);
        return out;
    }

    std::vector<Record> records_;
    std::vector<ClassInfo> classes_;
    std::vector<Value> values_;
    std::string text_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> decimals_;
    std::vector<std::uint8_t> bytes_;  // the graph's own copy of the stream, unless it borrows it
    std::span<const std::uint8_t> stream_;  // bytes_ or the borrowed stream: texts and wide primitives
    std::size_t textSize_ = 0;
    RecordIndex root_ = 0;
};

}  // namespace Platform::Nrbf
