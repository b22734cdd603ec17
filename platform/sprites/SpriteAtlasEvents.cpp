/*
 * Keeps two program-wide lists of callbacks, one for atlas requests and one for atlas
 * announcements, and calls them synchronously when a notice is raised. Adding hands out an id from
 * a shared counter, and removal looks that id up in one list.
 */
#include "platform/sprites/SpriteAtlasEvents.h"

#include <algorithm>

namespace Platform {

namespace {

template <class L>
struct ListenerList {
    // Pairs of id and listener in the order added; erasing one keeps the order of the rest.
    std::vector<std::pair<std::size_t, L>> entries;

    void remove(std::size_t id) {
        std::erase_if(entries, [id](const auto& entry) { return entry.first == id; });
    }
    // A copy, so a listener may add or remove listeners.
    [[nodiscard]] std::vector<L> snapshot() const {
        std::vector<L> out;
        for (const auto& [id, listener] : entries) out.push_back(listener);
        return out;
    }
};

struct Listeners {
    ListenerList<SpriteAtlasEvents::RequestListener> requests;
    ListenerList<SpriteAtlasEvents::RegisteredListener> registered;
    // Shared by both lists, so an id names one listener in one list: after a request listener gets
    // 1 and a registered listener gets 2, removing request listener 2 does nothing. 0 is not
    // handed out at the start.
    std::size_t nextId = 1;
};

Listeners& listeners() {
    static Listeners held;
    return held;
}

}  // namespace

std::size_t SpriteAtlasEvents::addRequestListener(RequestListener listener) {
    auto& all = listeners();
    all.requests.entries.emplace_back(all.nextId, std::move(listener));
    return all.nextId++;
}

void SpriteAtlasEvents::removeRequestListener(std::size_t id) { listeners().requests.remove(id); }

std::size_t SpriteAtlasEvents::addRegisteredListener(RegisteredListener listener) {
    auto& all = listeners();
    all.registered.entries.emplace_back(all.nextId, std::move(listener));
    return all.nextId++;
}

void SpriteAtlasEvents::removeRegisteredListener(std::size_t id) { listeners().registered.remove(id); }

std::size_t SpriteAtlasEvents::listenerCount() {
    return listeners().requests.entries.size() + listeners().registered.entries.size();
}

void SpriteAtlasEvents::requestAtlas(const std::string& tag, const AtlasCallback& callback) {
    // A listener removed during the notice is still called this time, and one added during it
    // waits for the next.
    for (const auto& listener : listeners().requests.snapshot()) listener(tag, callback);
}

void SpriteAtlasEvents::registerAtlas(const std::shared_ptr<SpriteAtlas>& atlas) {
    for (const auto& listener : listeners().registered.snapshot()) listener(atlas);
}

// nextId keeps counting, so an id from before the reset does not match a listener added later.
void SpriteAtlasEvents::resetForTests() {
    listeners().requests.entries.clear();
    listeners().registered.entries.clear();
}

}  // namespace Platform
