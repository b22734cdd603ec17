/*
 * Implements comparison, text, hash and cast errors for the dynamic value. Each operation switches
 * on the kind, which is the variant's index, and reads the matching alternative. Handles go
 * through the type record stored with them, since their object is held as an untyped pointer.
 */
#include "framework/foundation/Dynamic.h"

#include <cmath>

#include "framework/foundation/datastructure/TupleComponent.h"

namespace LumEngine {

namespace {

// NaN is unequal to itself under ==, so the second test is what lets a value holding NaN equal its
// own copy.
template <class F>
bool sameFloat(F x, F y) {
    return x == y || (std::isnan(x) && std::isnan(y));
}

}  // namespace

bool Dynamic::equals(const Dynamic& other) const {
    // Different kinds end here, so the std::get calls on other below cannot throw for a mismatched
    // alternative.
    if (value_.index() != other.value_.index()) return false;
    // The Kind enumerators must keep the order of the variant's alternatives, because kind() casts
    // the index straight to Kind.
    switch (kind()) {
        case Kind::Null: return true;
        case Kind::Bool: return std::get<bool>(value_) == std::get<bool>(other.value_);
        case Kind::Int32: return std::get<std::int32_t>(value_) == std::get<std::int32_t>(other.value_);
        case Kind::Int64: return std::get<std::int64_t>(value_) == std::get<std::int64_t>(other.value_);
        case Kind::Float: return sameFloat(std::get<float>(value_), std::get<float>(other.value_));
        case Kind::Double: return sameFloat(std::get<double>(value_), std::get<double>(other.value_));
        case Kind::Text: return std::get<std::string>(value_) == std::get<std::string>(other.value_);
        // For polymorphic objects identity is the address of the complete object, so a handle made
        // from a base pointer equals one made from the derived pointer, even where the two
        // addresses differ.
        case Kind::Handle: return std::get<HandleValue>(value_).identity == std::get<HandleValue>(other.value_).identity;
    }
    return false;
}

std::string Dynamic::toString() const {
    switch (kind()) {
        case Kind::Null: return toText(nullptr);
        case Kind::Bool: return toText(std::get<bool>(value_));
        case Kind::Int32: return toText(std::get<std::int32_t>(value_));
        case Kind::Int64: return toText(std::get<std::int64_t>(value_));
        case Kind::Float: return toText(std::get<float>(value_));
        case Kind::Double: return toText(std::get<double>(value_));
        case Kind::Text: return std::get<std::string>(value_);
        case Kind::Handle: {
            const HandleValue& handle = std::get<HandleValue>(value_);
            // The text function casts back to the type the handle was made from, so it needs the
            // stored pointer; identity may be a different address.
            return handle.type->text(handle.object.get());
        }
    }
    return {};
}

std::int32_t Dynamic::hashCode() const {
    using datastructure::componentHash;
    switch (kind()) {
        case Kind::Null: return 0;
        case Kind::Bool: return componentHash(std::get<bool>(value_));
        case Kind::Int32: return componentHash(std::get<std::int32_t>(value_));
        case Kind::Int64: return componentHash(std::get<std::int64_t>(value_));
        case Kind::Float: return componentHash(std::get<float>(value_));
        case Kind::Double: return componentHash(std::get<double>(value_));
        case Kind::Text: return componentHash(std::get<std::string>(value_));
        // Hashes the same address that equals compares, which keeps equal handles on equal hashes.
        case Kind::Handle: return componentHash(std::get<HandleValue>(value_).identity);
    }
    return 0;
}

std::string Dynamic::heldTypeName() const {
    switch (kind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return typeName<bool>();
        case Kind::Int32: return typeName<std::int32_t>();
        case Kind::Int64: return typeName<std::int64_t>();
        case Kind::Float: return typeName<float>();
        case Kind::Double: return typeName<double>();
        case Kind::Text: return typeName<std::string>();
        case Kind::Handle: {
            const HandleValue& handle = std::get<HandleValue>(value_);
            // The record's name is that of the unqualified type, so const is added back here. It
            // tells the reader of a cast error why a handle on a const object was refused as a
            // non-const pointer.
            return (handle.type->isConst ? "const " : "") + handle.type->name();
        }
    }
    return {};
}

void Dynamic::throwCast(const std::string& target) const {
    if (isNull()) throw InvalidCastException("Unable to cast null to type '" + target + "'.");
    throw InvalidCastException("Unable to cast object of type '" + heldTypeName() + "' to type '" + target + "'.");
}

}  // namespace LumEngine
