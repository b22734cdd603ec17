/*
 * Two identities match if they are one object, or share id and exact runtime class; id 3 prints as
 * "StateID: 3".
 */
#include "framework/host/statemachine/StateID.h"

#include <typeinfo>

namespace LumGameEngine {

bool StateID::equals(const StateID* other) const noexcept {
    if (other == nullptr) return false;
    if (other == this) return true;
    return id_ == other->id_ && typeid(*this) == typeid(*other);
}

std::string StateID::toString() const { return "StateID: " + std::to_string(id_); }

}  // namespace LumGameEngine
