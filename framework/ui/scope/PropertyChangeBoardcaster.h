#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Function.h"
#include "framework/ui/scope/OnElementCallback.h"

namespace LumHost::UI {

// The key watchers of one scope: per key, the ordered list of value
// callbacks (one callback may be listed several times).
class PropertyChangeBoardcaster {
public:
    using ContainsFn = LumEngine::concurrent::Function<const std::string&, bool>;
    using QueryFn = LumEngine::concurrent::Function<const std::string&, Dynamic>;

    // containsFn and queryFn tell whether a key has a value and what it is.
    PropertyChangeBoardcaster(ContainsFn containsFn, QueryFn queryFn)
        : containsFn(std::move(containsFn)), queryFn(std::move(queryFn)) {}

    // Appends callback to the key's list; when the key has a value, calls
    // this callback (only) with it at once.
    void monitorProperty(const std::string& key, const ValueCallback& callback);
    // Removes the first entry equal to callback; a list left empty goes.
    void stopMonitoring(const std::string& key, const ValueCallback& callback);
    // Calls the key's callbacks in order with value. The walk re-reads the
    // list's length at every step, so callbacks added to the key meanwhile
    // are called too; it stays on that list whatever the callbacks do to
    // other keys (or to the key's entry) of this broadcaster.
    void issueChange(const std::string& key, const Dynamic& value);
    // The keys that have callbacks, in the order they were first watched.
    [[nodiscard]] std::vector<std::string> monitoredKeys() const;
    // Drops every list.
    void dispose() { propertyChangeCallbacks.clear(); }

private:
    using CallbackList = std::vector<ValueCallback>;

    // Lists are shared so that a walk keeps its list when the key's entry goes.
    tsl::ordered_map<std::string, std::shared_ptr<CallbackList>> propertyChangeCallbacks;
    ContainsFn containsFn;
    QueryFn queryFn;
};

}  // namespace LumHost::UI
