#pragma once

#include <string>
#include <vector>

#include "framework/observable/PropertyMap.h"
#include "framework/ui/scope/OnElementCallback.h"

namespace LumHost::UI {

// What binders see of a model: values, callbacks and change notices by key.
class IScope {
public:
    virtual ~IScope() = default;

    // Follows this property map (none: follow nothing).
    virtual void setProperty(const LumEngine::observable::PropertyMapPtr& map) = 0;
    // Sets one scene-side value.
    virtual void setProperty(const std::string& key, const Dynamic& value) = 0;
    // Watches a key: the callback hears the key's current value at once
    // when there is one, and every later value.
    virtual void monitorProperty(const std::string& key, const ValueCallback& callback) = 0;
    // Ends one watch made with an equal callback.
    virtual void stopMonitoring(const std::string& key, const ValueCallback& callback) = 0;
    // The key's current value; null when absent.
    [[nodiscard]] virtual Dynamic getProperty(const std::string& key) = 0;
    // The key's current value as a callback; empty when absent. Throws
    // InvalidCastException when the value is no callback.
    [[nodiscard]] virtual OnElementCallback getCallback(const std::string& key) = 0;
    [[nodiscard]] virtual std::vector<std::string> getKeys() = 0;
    [[nodiscard]] virtual bool contains(const std::string& key) = 0;

protected:
    IScope() = default;
    IScope(const IScope&) = default;
    IScope& operator=(const IScope&) = default;
};

}  // namespace LumHost::UI
