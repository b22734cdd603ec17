#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/events/QelEventListener.h"

namespace Brask::Quarvel {

// The game event bus: screens fire named events without knowing whether
// anyone listens; the tutorial's steps listen. Plain lists in registration
// order, held strongly until the listener leaves; no queuing. Main thread only.
class QelEventManager {
public:
    using ListenerPtr = std::shared_ptr<QelEventListener>;

    [[nodiscard]] static QelEventManager& instance();
    // Test only: the next instance() has no listeners.
    static void resetForTests();

    // Appends listener to eventID's list (made when the id has none); a
    // listener registered twice is called twice per delivery. A null
    // listener throws ArgumentNullException.
    void registerEvent(const std::string& eventID, ListenerPtr listener);

    // Removes the first occurrence of listener from eventID's list; an
    // emptied list drops the id. Unknown ids and listeners are ignored.
    void unregisterEvent(const std::string& eventID, const ListenerPtr& listener);

    // Calls every listener of eventID with eventID and param, in order; an
    // id without listeners does nothing. The delivery walks the list the id
    // had when it began, re-reading its length before each call: a listener
    // may leave during its own call, and one registered meanwhile for an
    // emptied id lands in a new list that this delivery does not see. A
    // listener's exception leaves here and ends the delivery.
    void triggerEvent(const std::string& eventID, const QelEventParamPtr& param = nullptr);

    // The listeners of eventID now; none when the id has no entry.
    [[nodiscard]] std::size_t listenerCount(const std::string& eventID) const;
    // Whether eventID has an entry (a non-empty list).
    [[nodiscard]] bool hasEvent(const std::string& eventID) const { return eventDic_.contains(eventID); }

private:
    using ListenerList = std::vector<ListenerPtr>;

    std::map<std::string, std::shared_ptr<ListenerList>> eventDic_;
};

}  // namespace Brask::Quarvel
