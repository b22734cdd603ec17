#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Record and type codes of the platform's binary object stream, and the names
// of the platform types it spells out.
namespace Platform::Nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// Records nested in place (structs in structs, structs in arrays) and chains
// of references are followed at most this deep.
inline constexpr int kMaxDepth = 64;

inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kNumericsLibrary =
    "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kBigIntegerClass = "System.Numerics.BigInteger";
inline constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kStringClass = "System.String";
inline constexpr std::string_view kDictionaryClassPrefix = "System.Collections.Generic.Dictionary`2[[";
inline constexpr std::string_view kKeyValuePairClassPrefix = "System.Collections.Generic.KeyValuePair`2[[";

// A usable primitive code (not Null, String or the unused 4).
[[nodiscard]] constexpr bool isValuePrimitive(std::uint8_t code) noexcept {
    return code >= 1 && code <= 16 && code != 4;
}

// Bytes per value of a fixed-size primitive; 0 for Char and Decimal, whose
// size varies.
[[nodiscard]] constexpr std::size_t primitiveSize(PrimitiveType type) noexcept {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        default: return 0;
    }
}

// The platform's short name of a primitive ("Int32"), for messages.
[[nodiscard]] std::string_view primitiveName(PrimitiveType type) noexcept;

// The platform's full type name of a primitive ("System.Int32").
[[nodiscard]] std::string_view primitiveClassName(PrimitiveType type) noexcept;

}  // namespace Platform::Nrbf
