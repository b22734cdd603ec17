/*
 * Turns a primitive type code into fixed text, either as a short name for messages or as the
 * platform's full type name. Both lookups are plain switches over the same codes, keep no state
 * and cannot throw. The views they return point at string literals, so they stay valid for the
 * whole run and a caller may keep them.
 */
#include "platform/serialization/NrbfFormat.h"

namespace Platform::Nrbf {

// A new enumerator needs a case here and in primitiveClassName, or it is reported as "?".
std::string_view primitiveName(PrimitiveType type) noexcept {
    switch (type) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
    }
    // Reached when the argument holds a number that is no enumerator, such as 4 cast from a raw
    // byte.
    return "?";
}

std::string_view primitiveClassName(PrimitiveType type) noexcept {
    switch (type) {
        case PrimitiveType::Boolean: return "System.Boolean";
        case PrimitiveType::Byte: return "System.Byte";
        case PrimitiveType::Char: return "System.Char";
        case PrimitiveType::Decimal: return "System.Decimal";
        case PrimitiveType::Double: return "System.Double";
        case PrimitiveType::Int16: return "System.Int16";
        case PrimitiveType::Int32: return "System.Int32";
        case PrimitiveType::Int64: return "System.Int64";
        case PrimitiveType::SByte: return "System.SByte";
        case PrimitiveType::Single: return "System.Single";
        case PrimitiveType::TimeSpan: return "System.TimeSpan";
        case PrimitiveType::DateTime: return "System.DateTime";
        case PrimitiveType::UInt16: return "System.UInt16";
        case PrimitiveType::UInt32: return "System.UInt32";
        case PrimitiveType::UInt64: return "System.UInt64";
        // The one name that is not just "System." put before the short name.
        case PrimitiveType::Null: return "System.DBNull";
        case PrimitiveType::String: return "System.String";
    }
    // As in primitiveName, an unlisted code gives a placeholder instead of an empty view.
    return "?";
}

}  // namespace Platform::Nrbf
