#include "framework/foundation/datastructure/LocalizationKey.h"

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/datastructure/TupleComponent.h"

namespace LumEngine::datastructure {

namespace {

// Empty means the identity, so a key shows itself until the look-up is installed.
LocalizationKey::GetFunction& getFn() {
    static NoDestructor<LocalizationKey::GetFunction> fn;
    return fn.get();
}

}  // namespace

std::string LocalizationKey::localized() const {
    const GetFunction& fn = getFn();
    if (key.empty() || !fn) return key;
    return fn(key);
}

void LocalizationKey::setGetFunction(GetFunction fn) { getFn() = std::move(fn); }

std::int32_t LocalizationKey::hashCode() const noexcept { return textHash(key); }

}  // namespace LumEngine::datastructure
