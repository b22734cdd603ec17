/*
 * Keeps a list of listeners per event id and calls them synchronously when the id is fired.
 * Registering creates a list on demand and unregistering drops it once empty, so a stored list has
 * at least one listener between calls.
 */
#include "game/shell/events/QelEventManager.h"

#include <algorithm>
#include <utility>

#include "framework/foundation/LumException.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

QelEventManager& QelEventManager::instance() {
    return *LazySingleton<QelEventManager>::get([] { return std::make_unique<QelEventManager>(); });
}

void QelEventManager::resetForTests() { LazySingleton<QelEventManager>::reset(); }

void QelEventManager::registerEvent(const std::string& eventID, ListenerPtr listener) {
    // Checked before the map is touched, so a refused listener leaves no empty entry behind.
    if (!listener) throw LumEngine::ArgumentNullException("listener");
    // operator[] inserts a null pointer for a new id; the next line fills it.
    auto& list = eventDic_[eventID];
    if (!list) list = std::make_shared<ListenerList>();
    list->push_back(std::move(listener));
}

void QelEventManager::unregisterEvent(const std::string& eventID, const ListenerPtr& listener) {
    const auto found = eventDic_.find(eventID);
    if (found == eventDic_.end()) return;
    ListenerList& list = *found->second;
    const auto at = std::find(list.begin(), list.end(), listener);
    if (at == list.end()) return;
    list.erase(at);
    if (list.empty()) eventDic_.erase(found);
}

void QelEventManager::triggerEvent(const std::string& eventID, const QelEventParamPtr& param) {
    const auto found = eventDic_.find(eventID);
    if (found == eventDic_.end()) return;
    // Kept alive for the whole delivery, even when the id is dropped meanwhile.
    const std::shared_ptr<ListenerList> list = found->second;
    // Walks by index because a listener may register another during its call, and push_back can
    // invalidate iterators. With two listeners, a third added by the first is still called, at i =
    // 2.
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Held during its call, so a listener that leaves is not freed under itself.
        const ListenerPtr listener = (*list)[i];
        listener->onEventTriggered(eventID, param);
    }
}

std::size_t QelEventManager::listenerCount(const std::string& eventID) const {
    const auto found = eventDic_.find(eventID);
    return found == eventDic_.end() ? 0 : found->second->size();
}

}  // namespace Brask::Quarvel
