#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/delegates/IRelayLinkBase.h"
#include "framework/foundation/delegates/RelayBinding.h"

namespace LumEngine::delegates {

// The listener lists every relay shares: persistent and one-time listeners in
// plain arrays that double when full and never shrink, in the order of
// addition. Held strongly; no lock, one thread. Relays live in std::shared_ptr.
template <class TDelegate>
class RelayBase : public virtual IRelayLinkBase<TDelegate>, public std::enable_shared_from_this<RelayBase<TDelegate>> {
public:
    RelayBase(const RelayBase&) = delete;
    RelayBase& operator=(const RelayBase&) = delete;

    [[nodiscard]] std::uint32_t listenerCount() const override { return _count; }
    [[nodiscard]] std::uint32_t oneTimeListenersCount() const override { return _onceCount; }

    [[nodiscard]] bool Contains(const TDelegate& listener) const override {
        return Contains(_listeners, _count, listener);
    }

    bool AddListener(const TDelegate& listener, bool allowDuplicates = false) override {
        if (!listener) return false;  // an empty listener could never be called
        if (!allowDuplicates && Contains(_listeners, _count, listener)) return false;
        if (_count == _cap) {
            _cap = _count * 2;
            Expand(_listeners, _cap, _count);
        }
        _listeners[_count++] = listener;
        return true;
    }

    [[nodiscard]] std::shared_ptr<IRelayBinding> BindListener(const TDelegate& listener,
                                                              bool allowDuplicates = false) override {
        if (!AddListener(listener, allowDuplicates)) return nullptr;
        std::shared_ptr<IRelayLinkBase<TDelegate>> self = this->shared_from_this();
        return std::make_shared<Binding::RelayBinding<TDelegate>>(std::move(self), listener, allowDuplicates, true);
    }

    bool AddOnce(const TDelegate& listener, bool allowDuplicates = false) override {
        if (!listener) return false;
        if (!allowDuplicates && Contains(_listenersOnce, _onceCount, listener)) return false;
        if (_onceCount == _onceCap) {
            _onceCap = _onceCount == 0 ? 1 : _onceCount * 2;
            Expand(_listenersOnce, _onceCap, _onceCount);
        }
        _listenersOnce[_onceCount++] = listener;
        return true;
    }

    bool RemoveListener(const TDelegate& listener) override {
        for (std::uint32_t i = 0; i < _count; ++i) {
            if (_listeners[i] == listener) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }

    bool RemoveOnce(const TDelegate& listener) override {
        for (std::uint32_t i = 0; i < _onceCount; ++i) {
            if (_listenersOnce[i] == listener) {
                RemoveOnceAt(i);
                return true;
            }
        }
        return false;
    }

    void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) override {
        if (removePersistentListeners) {
            for (auto& slot : _listeners) slot = TDelegate();
            _count = 0;
        }
        if (removeOneTimeListeners && _onceCount != 0) {
            for (auto& slot : _listenersOnce) slot = TDelegate();
            _onceCount = 0;
        }
    }

protected:
    // Room for one persistent listener; no one-time array yet.
    RelayBase() : _listeners(1) {}

    void RemoveAt(std::uint32_t index) { _count = RemoveAt(_listeners, _count, index); }
    void RemoveOnceAt(std::uint32_t index) { _onceCount = RemoveAt(_listenersOnce, _onceCount, index); }

    // Closes the gap at index, keeping the order; returns the new count.
    static std::uint32_t RemoveAt(std::vector<TDelegate>& array, std::uint32_t count, std::uint32_t index) {
        for (std::uint32_t i = index + 1; i < count; ++i) array[i - 1] = std::move(array[i]);
        array[count - 1] = TDelegate();
        return count - 1;
    }

    // Thrown by every dispatch that finds fewer persistent listeners than it
    // expects; one object per relay type, so a failing dispatch allocates nothing.
    [[nodiscard]] static const std::exception_ptr& _eIOOR() {
        static NoDestructor<std::exception_ptr> error(std::make_exception_ptr(IndexOutOfRangeException(
            "Fewer listeners than expected. See guidelines in Relay on using RemoveListener and RemoveAll within "
            "Relay listeners.")));
        return *error;
    }

    std::vector<TDelegate> _listeners;  // _cap slots; those from _count on are empty
    std::uint32_t _count = 0;
    std::uint32_t _cap = 1;
    std::vector<TDelegate> _listenersOnce;  // _onceCap slots, laid out like _listeners
    std::uint32_t _onceCount = 0;
    std::uint32_t _onceCap = 0;

private:
    static bool Contains(const std::vector<TDelegate>& array, std::uint32_t count, const TDelegate& listener) {
        for (std::uint32_t i = 0; i < count; ++i)
            if (array[i] == listener) return true;
        return false;
    }

    static void Expand(std::vector<TDelegate>& array, std::uint32_t capacity, std::uint32_t count) {
        std::vector<TDelegate> grown(capacity);
        for (std::uint32_t i = 0; i < count; ++i) grown[i] = std::move(array[i]);
        array = std::move(grown);
    }
};

}  // namespace LumEngine::delegates
