#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/delegates/IRelayBinding.h"
#include "framework/foundation/delegates/IRelayLinkBase.h"

namespace LumEngine::delegates::Binding {

// Switches one listener on and off on a relay (or its link), which it keeps
// alive together with the listener.
template <class TDelegate>
class RelayBinding : public IRelayBinding {
public:
    // Records whether the listener is on the relay (isListening); adds and
    // removes nothing itself.
    RelayBinding(std::shared_ptr<IRelayLinkBase<TDelegate>> relay, TDelegate listener, bool allowDuplicates,
                 bool isListening)
        : _relay(std::move(relay)),
          _listener(std::move(listener)),
          _enabled(isListening),
          _allowDuplicates(allowDuplicates) {
        if (!_relay) throw ArgumentNullException("a binding needs a relay");
    }

    [[nodiscard]] bool enabled() const override { return _enabled; }
    [[nodiscard]] bool allowDuplicates() const override { return _allowDuplicates; }
    void allowDuplicates(bool value) override { _allowDuplicates = value; }
    [[nodiscard]] std::uint32_t listenerCount() const override { return _relay->listenerCount(); }

    bool Enable(bool enable) override {
        if (enable == _enabled) return false;
        const bool changed = enable ? _relay->AddListener(_listener, _allowDuplicates) : _relay->RemoveListener(_listener);
        if (changed) _enabled = enable;
        return changed;
    }

protected:
    [[nodiscard]] const std::shared_ptr<IRelayLinkBase<TDelegate>>& relay() const noexcept { return _relay; }
    [[nodiscard]] const TDelegate& listener() const noexcept { return _listener; }

private:
    const std::shared_ptr<IRelayLinkBase<TDelegate>> _relay;
    const TDelegate _listener;
    bool _enabled;
    bool _allowDuplicates;
};

}  // namespace LumEngine::delegates::Binding
