#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/delegates/IRelayLinkBase.h"
#include "framework/foundation/delegates/RelayBase.h"

namespace LumEngine::delegates::Link {

// A face of a relay that forwards every subscriber operation to it; it has no
// dispatch. A link lives inside its relay and is handed out by sharing the
// relay's ownership, so holding either keeps both usable.
template <class TDelegate>
class RelayLinkBase : public virtual IRelayLinkBase<TDelegate> {
public:
    RelayLinkBase(const RelayLinkBase&) = delete;
    RelayLinkBase& operator=(const RelayLinkBase&) = delete;

    [[nodiscard]] std::uint32_t listenerCount() const override { return _relay.listenerCount(); }
    [[nodiscard]] std::uint32_t oneTimeListenersCount() const override { return _relay.oneTimeListenersCount(); }
    [[nodiscard]] bool Contains(const TDelegate& listener) const override { return _relay.Contains(listener); }
    bool AddListener(const TDelegate& listener, bool allowDuplicates = false) override {
        return _relay.AddListener(listener, allowDuplicates);
    }
    [[nodiscard]] std::shared_ptr<IRelayBinding> BindListener(const TDelegate& listener,
                                                              bool allowDuplicates = false) override {
        return _relay.BindListener(listener, allowDuplicates);
    }
    bool AddOnce(const TDelegate& listener, bool allowDuplicates = false) override {
        return _relay.AddOnce(listener, allowDuplicates);
    }
    bool RemoveListener(const TDelegate& listener) override { return _relay.RemoveListener(listener); }
    bool RemoveOnce(const TDelegate& listener) override { return _relay.RemoveOnce(listener); }
    void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) override {
        _relay.RemoveAll(removePersistentListeners, removeOneTimeListeners);
    }

protected:
    explicit RelayLinkBase(RelayBase<TDelegate>& relay) : _relay(relay) {}

    RelayBase<TDelegate>& _relay;
};

}  // namespace LumEngine::delegates::Link
