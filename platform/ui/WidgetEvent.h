#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {

// A widget's change event: listeners run in the order they were added. A
// listener added or removed while the event runs takes effect from the
// next one.
template <class... Args>
class WidgetEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the id that removes it.
    std::size_t addListener(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    // Nothing for an unknown id.
    void removeListener(std::size_t id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    [[nodiscard]] std::size_t listenerCount() const noexcept { return listeners_.size(); }

    void invoke(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener(args...);
    }

private:
    std::vector<std::pair<std::size_t, Listener>> listeners_;
    std::size_t nextId_ = 1;
};

}  // namespace Platform
