#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/delegates/IRelayBinding.h"

namespace LumEngine::delegates {

// Everything a subscriber may do with a relay: add, remove and look up
// listeners, but not dispatch. Listeners compare like framework callbacks
// (copies equal, bound members by object and member).
template <class TDelegate>
class IRelayLinkBase {
public:
    virtual ~IRelayLinkBase() = default;

    // The number of persistent listeners.
    [[nodiscard]] virtual std::uint32_t listenerCount() const = 0;
    // The number of one-time listeners.
    [[nodiscard]] virtual std::uint32_t oneTimeListenersCount() const = 0;
    // Whether an equal persistent listener is present (one-time ones are not looked at).
    [[nodiscard]] virtual bool Contains(const TDelegate& listener) const = 0;
    // Adds a persistent listener behind the others; false when refused (an
    // equal one is present and duplicates are not allowed, or it is empty).
    virtual bool AddListener(const TDelegate& listener, bool allowDuplicates = false) = 0;
    // As AddListener, returning a binding of the added listener, or null when refused.
    [[nodiscard]] virtual std::shared_ptr<IRelayBinding> BindListener(const TDelegate& listener,
                                                                      bool allowDuplicates = false) = 0;
    // Adds a listener that the next dispatch calls once and then drops.
    virtual bool AddOnce(const TDelegate& listener, bool allowDuplicates = false) = 0;
    // Removes the first equal persistent listener; false when none is present.
    virtual bool RemoveListener(const TDelegate& listener) = 0;
    // Removes the first equal one-time listener; false when none is present.
    virtual bool RemoveOnce(const TDelegate& listener) = 0;
    virtual void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) = 0;

protected:
    IRelayLinkBase() = default;
    IRelayLinkBase(const IRelayLinkBase&) = default;
    IRelayLinkBase& operator=(const IRelayLinkBase&) = default;
};

}  // namespace LumEngine::delegates
