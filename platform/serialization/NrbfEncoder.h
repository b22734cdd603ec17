#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/serialization/NrbfFormat.h"
#include "platform/serialization/NrbfTypes.h"

namespace Platform::Nrbf {

// The declared type of one member as a class record lists it.
struct MemberSpec {
    std::string name;
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitiveType = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string className;                              // SystemClass and Class
    std::string library;                                // Class
};

// A class as its first record spells it out.
struct ClassLayout {
    std::string name;
    std::string library;
    std::vector<MemberSpec> members;
};

// Emits the records of one stream in the platform's own way: one id counter
// shared by objects, structs (negated) and libraries, which also moves on
// when a text or object already met is met again (unless it was the one met
// last);
// a library record before the first record that needs it; a class layout
// once, then its id; each distinct text once, then references to it; runs of
// nulls in arrays.
class Encoder {
public:
    // Writes into a buffer of its own (see `take`).
    Encoder() = default;
    // Appends to `out`, which must outlive the encoder; what `out` holds stays.
    explicit Encoder(std::vector<std::uint8_t>& out) noexcept : out_(&out) {}
    // The buffer is referred to, never copied along.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // The bytes written so far; the encoder is empty afterwards.
    [[nodiscard]] std::vector<std::uint8_t> take() { return std::move(*out_); }

    // The id of a new object of its own.
    [[nodiscard]] std::int32_t objectId();
    // The (negative) id of a struct written in place.
    [[nodiscard]] std::int32_t structId() { return -nextId(); }

    void header(std::int32_t rootId);
    void messageEnd();

    // The libraries the layout needs (its own first), then the class record of
    // object `id`; the member values follow from the caller.
    void classRecord(std::int32_t id, const ClassLayout& layout);
    // An array of `length` elements of the given declared type; the elements
    // follow from the caller.
    void binaryArray(std::int32_t id, std::uint32_t length, const MemberSpec& element,
                     BinaryArrayType shape = BinaryArrayType::Single);
    void primitiveArray(std::int32_t id, std::uint32_t length, PrimitiveType element);
    void stringArray(std::int32_t id, std::uint32_t length);

    // A text member or element: the string record the first time, else a reference.
    void string(std::string_view text);
    // A text that is an object of its own (a root).
    void stringRecord(std::int32_t id, std::string_view text);
    // A Char: its UTF-16 unit as UTF-8, one to three bytes.
    void character(char16_t unit);
    // A Decimal: its text, length-prefixed.
    void decimal(std::string_view text) { this->text(text); }
    void reference(std::int32_t id);
    // A reference to object `id`, met before.
    void referenceAgain(std::int32_t id);
    void null() { byte(static_cast<std::uint8_t>(RecordType::ObjectNull)); }
    // `count` null elements as one record (none for 0).
    void nulls(std::uint32_t count);

    template <PrimitiveMember T>
    void primitive(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            byte(value ? 1 : 0);
        } else {
            using Bits = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                                            std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                               std::conditional_t<sizeof(T) == 4, std::uint32_t,
                                                                                  std::uint64_t>>>;
            auto bits = std::bit_cast<Bits>(value);
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                out_->push_back(static_cast<std::uint8_t>(bits & 0xFFu));
                bits = static_cast<Bits>(bits >> 4 >> 4);
            }
        }
    }

private:
    std::int32_t nextId();
    void byte(std::uint8_t value) { out_->push_back(value); }
    void int32(std::int32_t value) { primitive(value); }
    void text(std::string_view value);
    void typeInfo(const MemberSpec& spec);
    // The id of a library, writing its record the first time; 0 for the core library.
    std::int32_t library(std::string_view name);

    std::vector<std::uint8_t> own_;
    std::vector<std::uint8_t>* out_ = &own_;
    std::int32_t lastId_ = 0;
    std::vector<std::pair<std::string, std::int32_t>> libraries_;
    std::unordered_map<std::string, std::int32_t> classes_;
    std::unordered_map<std::string, std::int32_t> strings_;
    std::int32_t lastMet_ = 0;
};

}  // namespace Platform::Nrbf
