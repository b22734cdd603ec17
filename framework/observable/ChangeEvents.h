#pragma once

#include <memory>

#include "framework/foundation/concurrent/Event.h"
#include "framework/observable/ChangeList.h"

namespace LumEngine::observable {

// The batch `onChanged` delivers. Valid for reading during the delivery only;
// emptied right after it.
template <class A, class B>
using ChangeListPtr = std::shared_ptr<const ChangeList<A, B>>;

template <class A, class B>
using AddedEvent = concurrent::Event<A, B>;
template <class A, class B>
using RemovedEvent = concurrent::Event<A, B>;
template <class A, class B>
using UpdatedEvent = concurrent::Event<A, B, B>;
template <class A, class B>
using ChangedEvent = concurrent::Event<ChangeListPtr<A, B>>;

// The single-change events of a collection: (idx, newValue), (idx, oldValue),
// (idx, newValue, oldValue); idx is the position for sequences, the key for maps.
template <class A, class B>
class ChangeEvents {
public:
    virtual ~ChangeEvents() = default;
    [[nodiscard]] virtual AddedEvent<A, B>& onAdded() const = 0;
    [[nodiscard]] virtual RemovedEvent<A, B>& onRemoved() const = 0;
    [[nodiscard]] virtual UpdatedEvent<A, B>& onUpdated() const = 0;

protected:
    ChangeEvents() = default;
    ChangeEvents(const ChangeEvents&) = default;
    ChangeEvents& operator=(const ChangeEvents&) = default;
};

// Adds the batch of every finished outermost bulk operation.
template <class A, class B>
class BulkChangeEvents : public ChangeEvents<A, B> {
public:
    [[nodiscard]] virtual ChangedEvent<A, B>& onChanged() const = 0;
};

}  // namespace LumEngine::observable
