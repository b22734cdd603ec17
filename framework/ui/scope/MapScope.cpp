#include "framework/ui/scope/MapScope.h"

#include "framework/observable/BulkChangeExtension.h"

namespace LumHost::UI {

using LumEngine::observable::BulkChangeExtension;

void MapScope::setProperty(const LumEngine::observable::PropertyMapPtr& newMap) {
    if (registration) {
        registration->unregister();
        registration.reset();
    }
    keySet.clear();
    map = newMap;
    if (!map) return;

    // Subscribed before the first values are told, so that a watcher that
    // changes the map meanwhile is heard; the keys are taken first and each
    // value read when its turn comes, so nobody is told a value already
    // replaced.
    std::vector<std::string> present;
    present.reserve(static_cast<std::size_t>(map->count()));
    for (const auto& entry : *map) present.push_back(entry.first);
    const LumEngine::observable::PropertyMapPtr followedMap = map;
    registration = BulkChangeExtension::register_<std::string, Dynamic>(
        *map,
        [this](const std::string& key, const Dynamic& value) {
            dispatchPropertyChange(key, value);
            addKey(key);
        },
        [this](const std::string& key, const Dynamic&) { removeKey(key); },
        [this](const std::string& key, const Dynamic& value, const Dynamic& old) {
            dispatchPropertyChange(key, value, old);
        });
    for (const std::string& key : present) {
        if (map != followedMap) return;  // a watcher switched the map
        Dynamic value;
        if (!map->tryGetValue(key, value)) continue;
        addKey(key);
        dispatchPropertyChange(key, value);
    }
}

Dynamic MapScope::getProperty(const std::string& key) const {
    Dynamic value;
    if (map && map->tryGetValue(key, value)) return value;
    return Dynamic();
}

void MapScope::dispose() {
    if (registration) {
        registration->unregister();
        registration.reset();
    }
    keySet.clear();
    map.reset();
    onPropertyChange = nullptr;
}

}  // namespace LumHost::UI
