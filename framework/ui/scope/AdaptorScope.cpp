/*
 * Writes scene-side values to the adaptor's own map and passes each one on to the change handler.
 */
#include "framework/ui/scope/AdaptorScope.h"

namespace LumHost::UI {

void AdaptorScope::setProperty(const std::vector<std::pair<std::string, Dynamic>>& values) {
    // Old values all go before the first new one is told: when a and b are set, a handler told of
    // a finds b absent here, not stale.
    for (const auto& [key, value] : values) removeProperty(key);
    for (const auto& [key, value] : values) setProperty(key, value);
}

void AdaptorScope::setValueToDict(const std::string& key, const Dynamic& value) {
    // Stored before it is told, so a handler that reads this map finds the new value.
    mutableMap->upsert(key, value);
    if (onPropertyChange) onPropertyChange(key, value);
}

Dynamic AdaptorScope::getProperty(const std::string& key) const {
    Dynamic value;
    if (mutableMap->tryGetValue(key, value)) return value;
    return Dynamic();
}

std::vector<std::string> AdaptorScope::getKeys() const {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(mutableMap->count()));
    for (const auto& key : mutableMap->getKeys()) keys.push_back(key);
    return keys;
}

}  // namespace LumHost::UI
