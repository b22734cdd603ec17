#pragma once

#include <tsl/ordered_set.h>

#include <string>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/PropertyMap.h"
#include "framework/ui/scope/OnElementCallback.h"

namespace LumHost::UI {

// Follows one model map for a scope: tells the scope every value the map
// holds when it is followed and every later added or updated value. A
// removal is not told; the key only leaves `getKeys` and `contains`.
class MapScope {
public:
    using ChangeHandler = LumEngine::concurrent::Procedure<const std::string&, const Dynamic&>;

    explicit MapScope(ChangeHandler onPropertyChange) : onPropertyChange(std::move(onPropertyChange)) {}
    MapScope(const MapScope&) = delete;
    MapScope& operator=(const MapScope&) = delete;

    // Ends following the former map (its keys are not told anything), then
    // follows newMap (none: nothing), telling each of its values in the
    // map's order.
    void setProperty(const LumEngine::observable::PropertyMapPtr& newMap);

    void dispatchPropertyChange(const std::string& key, const Dynamic& value) const {
        if (onPropertyChange) onPropertyChange(key, value);
    }
    // The update form: passes the new value.
    void dispatchPropertyChange(const std::string& key, const Dynamic& value, const Dynamic& /*oldValue*/) const {
        dispatchPropertyChange(key, value);
    }
    void addKey(const std::string& key) { keySet.insert(key); }
    void removeKey(const std::string& key) { keySet.erase(key); }

    // The followed map's value; null without a map or for an absent key.
    [[nodiscard]] Dynamic getProperty(const std::string& key) const;
    // Throws InvalidCastException when the value is no callback.
    [[nodiscard]] OnElementCallback getCallback(const std::string& key) const { return unboxCallback(getProperty(key)); }
    [[nodiscard]] bool contains(const std::string& key) const { return map && map->containsKey(key); }
    // The keys of the followed map as last seen, in the order they came.
    [[nodiscard]] std::vector<std::string> getKeys() const { return {keySet.begin(), keySet.end()}; }

    // Ends following, forgets the map, its keys and the change handler.
    void dispose();

private:
    LumEngine::observable::PropertyMapPtr map;
    tsl::ordered_set<std::string> keySet;
    ChangeHandler onPropertyChange;
    LumEngine::concurrent::RegistrationPtr registration;
};

}  // namespace LumHost::UI
