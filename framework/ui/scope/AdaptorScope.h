#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/observable/PropertyMap.h"
#include "framework/ui/scope/OnElementCallback.h"

namespace LumHost::UI {

// The scene-side values of a scope (set by scene code and by binders that
// produce values), kept in a map of their own that the scope merges behind
// its model map. Every value set is told to the scope's watchers, also when
// the model map holds the same key.
class AdaptorScope {
public:
    using ChangeHandler = LumEngine::concurrent::Procedure<const std::string&, const Dynamic&>;

    explicit AdaptorScope(ChangeHandler onPropertyChange)
        : mutableMap(LumEngine::observable::MutablePropertyMap::create()), onPropertyChange(std::move(onPropertyChange)) {}
    AdaptorScope(const AdaptorScope&) = delete;
    AdaptorScope& operator=(const AdaptorScope&) = delete;

    // A null value stores and tells nothing.
    void setProperty(const std::string& key, const Dynamic& value) {
        if (!value.isNull()) setValueToDict(key, value);
    }
    // Removes every key of values first (absent ones skipped), then sets each
    // non-null value in order: a null value only removes.
    void setProperty(const std::vector<std::pair<std::string, Dynamic>>& values);
    // Stores the value (an update when present, else an addition) and tells it.
    void setValueToDict(const std::string& key, const Dynamic& value);
    void addProperty(const std::string& key, const Dynamic& value) { setValueToDict(key, value); }
    // Nobody is told.
    void removeProperty(const std::string& key) {
        if (mutableMap->containsKey(key)) mutableMap->remove(key);
    }
    void removeAllProperties() { mutableMap->clear(); }

    // Null when absent.
    [[nodiscard]] Dynamic getProperty(const std::string& key) const;
    // Throws InvalidCastException when the value is no callback.
    [[nodiscard]] OnElementCallback getCallback(const std::string& key) const { return unboxCallback(getProperty(key)); }
    [[nodiscard]] bool contains(const std::string& key) const { return mutableMap->containsKey(key); }
    [[nodiscard]] std::vector<std::string> getKeys() const;
    [[nodiscard]] LumEngine::observable::PropertyMapPtr map() const { return mutableMap; }

    void dispose() { mutableMap->clear(); }

private:
    LumEngine::observable::MutablePropertyMapPtr mutableMap;
    ChangeHandler onPropertyChange;
};

}  // namespace LumHost::UI
