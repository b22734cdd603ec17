#pragma once

#include <cstdint>

namespace LumEngine::delegates {

// A handle that switches one listener of a relay on and off.
class IRelayBinding {
public:
    virtual ~IRelayBinding() = default;

    // Whether the listener is on the relay, as far as the binding knows.
    [[nodiscard]] virtual bool enabled() const = 0;
    // Whether re-enabling may add the listener beside an equal one.
    [[nodiscard]] virtual bool allowDuplicates() const = 0;
    virtual void allowDuplicates(bool value) = 0;
    // The relay's number of persistent listeners (all of them, not only this one).
    [[nodiscard]] virtual std::uint32_t listenerCount() const = 0;
    // Adds (true) or removes (false) the listener; true when the state changed.
    virtual bool Enable(bool enable) = 0;

protected:
    IRelayBinding() = default;
    IRelayBinding(const IRelayBinding&) = default;
    IRelayBinding& operator=(const IRelayBinding&) = default;
};

}  // namespace LumEngine::delegates
