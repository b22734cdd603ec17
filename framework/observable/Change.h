#pragma once

#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/pooling/IPoolObject.h"
#include "framework/observable/ChangeProcedures.h"
#include "framework/observable/IChangeHandler.h"
#include "framework/observable/Operation.h"

namespace LumEngine::observable {

// One recorded change, read only through `match`.
template <class A, class B>
class IChange {
public:
    virtual ~IChange() = default;
    virtual void match(const AddedProcedure<A, B>& onAdded, const RemovedProcedure<A, B>& onRemoved,
                       const UpdatedProcedure<A, B>& onUpdated) const = 0;

protected:
    IChange() = default;
    IChange(const IChange&) = default;
    IChange& operator=(const IChange&) = default;
};

// A change record. Additions and removals recorded with one value hold it in
// both value fields; a removal replays its `newValue` field.
template <class A, class B>
class Change final : public IChange<A, B>, public pooling::IPoolObject {
public:
    Change() = default;
    Change(Operation op, A idx, B value) { setValues(op, std::move(idx), std::move(value)); }
    Change(Operation op, A idx, B newValue, B oldValue) {
        setValues(op, std::move(idx), std::move(newValue), std::move(oldValue));
    }

    void setValues(Operation op, A idx, B value) {
        B copy = value;
        setValues(op, std::move(idx), std::move(value), std::move(copy));
    }
    // Overwrites all four fields; the kind is stored unchecked.
    void setValues(Operation op, A idx, B newValue, B oldValue) {
        op_ = op;
        idx_ = std::move(idx);
        newValue_ = std::move(newValue);
        oldValue_ = std::move(oldValue);
    }
    Change& withValues(Operation op, A idx, B value) {
        setValues(op, std::move(idx), std::move(value));
        return *this;
    }
    Change& withValues(Operation op, A idx, B newValue, B oldValue) {
        setValues(op, std::move(idx), std::move(newValue), std::move(oldValue));
        return *this;
    }

    // Back to the empty record: kind None, index and values at their defaults
    // (so a cleared record keeps no element alive).
    void clear() override {
        op_ = Operation::None;
        idx_ = A{};
        newValue_ = B{};
        oldValue_ = B{};
    }

    // Calls the one procedure of the record's kind; the others are not looked
    // at. Throws InvalidArgumentException for any other kind.
    void match(const AddedProcedure<A, B>& onAdded, const RemovedProcedure<A, B>& onRemoved,
               const UpdatedProcedure<A, B>& onUpdated) const override {
        switch (op_) {
            case Operation::Add: onAdded(idx_, newValue_); return;
            case Operation::Remove: onRemoved(idx_, newValue_); return;
            case Operation::Update: onUpdated(idx_, newValue_, oldValue_); return;
            default: throw InvalidArgumentException("Value does not fall within the expected range.");
        }
    }

    void match(IChangeHandler<A, B>& handler) const {
        switch (op_) {
            case Operation::Add: handler.onAdd(idx_, newValue_); return;
            case Operation::Remove: handler.onRemove(idx_, newValue_); return;
            case Operation::Update: handler.onUpdate(idx_, newValue_, oldValue_); return;
            default: throw InvalidArgumentException("Value does not fall within the expected range.");
        }
    }

    [[nodiscard]] Operation op() const noexcept { return op_; }

private:
    A idx_{};
    B newValue_{};
    B oldValue_{};
    Operation op_ = Operation::None;
};

}  // namespace LumEngine::observable
