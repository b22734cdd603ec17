/*
 * Keeps callbacks per key in shared lists and runs each issued value through the list of its key.
 * Registration also reads the present value through the two functions given at construction, so a
 * late watcher starts from the current state, while issueChange takes its value from the caller
 * and queries nothing.
 */
#include "framework/ui/scope/PropertyChangeBoardcaster.h"

#include <algorithm>

namespace LumHost::UI {

void PropertyChangeBoardcaster::monitorProperty(const std::string& key, const ValueCallback& callback) {
    auto found = propertyChangeCallbacks.find(key);
    if (found == propertyChangeCallbacks.end()) {
        auto list = std::make_shared<CallbackList>();
        list->reserve(10);
        found = propertyChangeCallbacks.emplace(key, std::move(list)).first;
    }
    // Listed before its first call, so a callback that ends its own watch during that call finds
    // its entry.
    found->second->push_back(callback);
    if (containsFn(key) && callback) callback(queryFn(key));
}

void PropertyChangeBoardcaster::stopMonitoring(const std::string& key, const ValueCallback& callback) {
    const auto found = propertyChangeCallbacks.find(key);
    if (found == propertyChangeCallbacks.end()) return;
    CallbackList& list = *found->second;
    const auto entry = std::find(list.begin(), list.end(), callback);
    if (entry == list.end()) return;
    list.erase(entry);
    // Dropping the emptied list keeps monitoredKeys to keys that still have entries. A walk under
    // way holds the list itself, reads size 0 at its next step and ends.
    if (list.empty()) propertyChangeCallbacks.erase(key);
}

void PropertyChangeBoardcaster::issueChange(const std::string& key, const Dynamic& value) {
    const auto found = propertyChangeCallbacks.find(key);
    if (found == propertyChangeCallbacks.end()) return;
    const std::shared_ptr<CallbackList> list = found->second;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const ValueCallback callback = (*list)[i];  // a copy: the callback may change the list
        if (callback) callback(value);
    }
}

std::vector<std::string> PropertyChangeBoardcaster::monitoredKeys() const {
    std::vector<std::string> keys;
    keys.reserve(propertyChangeCallbacks.size());
    for (const auto& [key, list] : propertyChangeCallbacks) keys.push_back(key);
    return keys;
}

}  // namespace LumHost::UI
