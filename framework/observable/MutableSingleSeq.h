#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/SmartEvent.h"
#include "framework/observable/SingleEnumeratorCV.h"
#include "framework/observable/SingleSeq.h"

namespace LumEngine::observable {

// The writable single value. It has no bulk: every change fires its single
// event at once (index 0), and `onChanged` never fires. Storing a value equal
// to the one held changes nothing and fires nothing.
template <class A>
class MutableSingleSeq : public SingleSeq<A> {
public:
    MutableSingleSeq() = default;
    // Holding content; nobody can hear its addition yet.
    explicit MutableSingleSeq(A content) { setContent(std::move(content)); }
    MutableSingleSeq(const MutableSingleSeq&) = delete;
    MutableSingleSeq& operator=(const MutableSingleSeq&) = delete;

    // Out of the class: where the single sequence of A is instantiated once, its users
    // make one without compiling its code again.
    [[nodiscard]] static std::shared_ptr<MutableSingleSeq> create();
    [[nodiscard]] static std::shared_ptr<MutableSingleSeq> create(A content);

    [[nodiscard]] A content() const override {
        if (!hasValue_) throw LumException("value not set");
        return content_;
    }
    [[nodiscard]] bool tryGetContent(A& out) const override {
        out = content_;
        return hasValue_;
    }
    // The indexer: exactly `content`; the index is not looked at.
    [[nodiscard]] A get(std::int32_t) const override { return content(); }
    [[nodiscard]] std::int32_t count() const override { return hasValue_ ? 1 : 0; }

    // Stores value: an addition when empty, an update when it differs from the
    // value held, nothing when equal. The store comes before the event.
    void setContent(A value) {
        if (!hasValue_) {
            content_ = value;
            hasValue_ = true;
            added_.fire(0, std::move(value));
            return;
        }
        if (value == content_) return;
        A old = std::exchange(content_, value);
        updated_.fire(0, std::move(value), std::move(old));
    }

    // Removes the value (it stays readable through tryGetContent).
    void unSet() {
        if (!hasValue_) return;
        hasValue_ = false;
        removed_.fire(0, content_);
    }

    [[nodiscard]] AddedEvent<std::int32_t, A>& onAdded() const override { return added_; }
    [[nodiscard]] RemovedEvent<std::int32_t, A>& onRemoved() const override { return removed_; }
    [[nodiscard]] UpdatedEvent<std::int32_t, A>& onUpdated() const override { return updated_; }
    [[nodiscard]] ChangedEvent<std::int32_t, A>& onChanged() const override { return changed_; }

    // A cursor over its own copy of the value.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<A>> itor() const override {
        if (!hasValue_) return std::make_unique<SingleEnumeratorCV<A>>();
        return std::make_unique<SingleEnumeratorCV<A>>(content_);
    }

private:
    mutable concurrent::SmartEvent<std::int32_t, A> added_;
    mutable concurrent::SmartEvent<std::int32_t, A> removed_;
    mutable concurrent::SmartEvent<std::int32_t, A, A> updated_;
    mutable concurrent::SmartEvent<ChangeListPtr<std::int32_t, A>> changed_;
    bool hasValue_ = false;
    A content_{};
};

template <class A>
std::shared_ptr<MutableSingleSeq<A>> MutableSingleSeq<A>::create() {
    return std::make_shared<MutableSingleSeq>();
}

template <class A>
std::shared_ptr<MutableSingleSeq<A>> MutableSingleSeq<A>::create(A content) {
    return std::make_shared<MutableSingleSeq>(std::move(content));
}

template <class A>
using MutableSingleSeqPtr = std::shared_ptr<MutableSingleSeq<A>>;

}  // namespace LumEngine::observable
