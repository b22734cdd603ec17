#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/delegates/IRelayLink.h"
#include "framework/foundation/delegates/RelayBase.h"
#include "framework/foundation/delegates/RelayLink.h"

namespace LumEngine::delegates {

// A lightweight listener list whose owner dispatches to listeners taking Args
// (none to four). Unlike events it holds listeners strongly, defers nothing
// and gathers no exceptions: a listener's exception leaves Dispatch at once.
// The owner hands out `link()` to those who only subscribe.
template <class... Args>
    requires(sizeof...(Args) <= 4)
class Relay final : public RelayBase<concurrent::Procedure<Args...>>, public IRelayLink<Args...> {
    struct Token {
        explicit Token() = default;
    };

public:
    using Listener = concurrent::Procedure<Args...>;

    // A new relay without listeners.
    [[nodiscard]] static std::shared_ptr<Relay> create() { return std::make_shared<Relay>(Token{}); }
    explicit Relay(Token) {}

    // The relay's link: the same object on every read; it shares the relay's
    // ownership.
    [[nodiscard]] std::shared_ptr<IRelayLink<Args...>> link() {
        if (!_link) _link.emplace(*this);
        return std::shared_ptr<IRelayLink<Args...>>(this->shared_from_this(), &*_link);
    }

    // Calls the persistent listeners from the last added to the first, then
    // the one-time listeners likewise, dropping each one-time listener that
    // ran. A persistent listener may remove itself or listeners that already
    // ran; removing ones not yet run throws IndexOutOfRangeException (one
    // shared object per relay type) once the walk finds them missing.
    void Dispatch(Args... args) {
        if (this->_count != 0) {
            for (std::uint32_t i = this->_count - 1;; --i) {
                if (!this->_listeners[i]) {
                    this->RemoveAt(i);
                } else {
                    const Listener listener = this->_listeners[i];  // it may remove itself
                    listener(args...);
                }
                if (i == 0) break;
                if (this->_count < i) std::rethrow_exception(this->_eIOOR());
            }
        }
        for (std::uint32_t i = this->_onceCount; i-- > 0;) {
            const Listener listener = this->_listenersOnce[i];
            if (!listener) continue;
            listener(args...);
            if (this->_listenersOnce[i] == listener) this->RemoveOnceAt(i);
        }
    }

private:
    std::optional<Link::RelayLink<Args...>> _link;
};

}  // namespace LumEngine::delegates
