#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/StringExtensionMethods.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/TypeName.h"
#include "framework/foundation/concurrent/CurrentStateRegistrations.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/EnumeratorCV.h"
#include "framework/observable/OutOfRange.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// A read-only view of the source elements that pass a predicate, in source
// order, kept in step with the source. An element that stays in the view
// keeps its position: an update never moves it. Removals and updates find the
// element by equality, so the predicate must answer the same for a value as
// long as it is in the source, and alike for equal values.
//
// The view holds its source; the source holds the view's subscription only
// weakly, so dropping the view ends it. One source batch gives exactly one
// view batch, also when nothing in it passes.
template <class V>
class FilteredSeq final : public Seq<V>, public std::enable_shared_from_this<FilteredSeq<V>> {
    struct Token {
        explicit Token() = default;
    };

public:
    using Filter = concurrent::Function<V, bool>;

    // The position record of one source element: full when it passed.
    template <class T>
    struct Container {
        bool hasValue = false;
        T value{};

        Container() = default;
        explicit Container(T v) : hasValue(true), value(std::move(v)) {}

        // A new empty record on every call.
        [[nodiscard]] static Container NULL_() { return Container(); }
    };

    // Filters the source's current content (firing nothing) and follows the
    // source from then on. Throws ArgumentNullException for an absent source
    // or predicate; an exception of the predicate passes out.
    [[nodiscard]] static std::shared_ptr<FilteredSeq> create(SeqPtr<V> origCol, Filter filter) {
        if (!origCol) throw ArgumentNullException("a filtered sequence needs a source");
        if (!filter) throw ArgumentNullException("a filtered sequence needs a predicate");
        auto view = std::make_shared<FilteredSeq>(Token{}, std::move(origCol), std::move(filter));
        view->subscribe();
        return view;
    }
    // An empty view without a source; it never changes.
    [[nodiscard]] static std::shared_ptr<FilteredSeq> create() { return std::make_shared<FilteredSeq>(Token{}); }

    explicit FilteredSeq(Token) {}
    FilteredSeq(Token, SeqPtr<V> origCol, Filter filter) : origCol_(std::move(origCol)), filter_(std::move(filter)) {
        auto& passed = realList_.edit();
        for (const V& v : Observable::asEnumerable(*origCol_)) {
            if (filter_(v)) {
                list_.push_back(Container<V>(v));
                passed.push_back(v);
            } else {
                list_.push_back(Container<V>::NULL_());
            }
        }
    }
    FilteredSeq(const FilteredSeq&) = delete;
    FilteredSeq& operator=(const FilteredSeq&) = delete;

    [[nodiscard]] V get(std::int32_t idx) const override {
        checkIndex(idx, count());
        return realList_[static_cast<std::size_t>(idx)];
    }
    [[nodiscard]] std::int32_t count() const override { return static_cast<std::int32_t>(realList_.size()); }

    [[nodiscard]] AddedEvent<std::int32_t, V>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<std::int32_t, V>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<std::int32_t, V>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<std::int32_t, V>& onChanged() const override { return bulkOp_.onChanged(); }

    // A live cursor over the passing elements (it keeps the view alive); its
    // next step fails once the view changes.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<V>> itor() const override {
        return std::make_unique<EnumeratorCV<V, VersionedVector<V>>>(realList_, this->shared_from_this());
    }

    // The position of the first passing element equal to value, or -1.
    [[nodiscard]] std::int32_t indexOf(const V& value) const {
        const auto& items = realList_.items();
        const auto it = std::find(items.begin(), items.end(), value);
        return it == items.end() ? -1 : static_cast<std::int32_t>(it - items.begin());
    }

    // The change callbacks of the source subscription: each updates the view
    // and passes the derived change, if any, to handler, which must outlive
    // the callback (the view passes its own hub's handler).
    [[nodiscard]] AddedProcedure<std::int32_t, V> handleOnAdded(IChangeHandler<std::int32_t, V>& handler) {
        IChangeHandler<std::int32_t, V>* const target = &handler;
        return [weak = this->weak_from_this(), target](std::int32_t idx, const V& v) {
            if (const auto self = weak.lock()) self->added(idx, v, *target);
        };
    }
    [[nodiscard]] RemovedProcedure<std::int32_t, V> handleOnRemoved(IChangeHandler<std::int32_t, V>& handler) {
        IChangeHandler<std::int32_t, V>* const target = &handler;
        return [weak = this->weak_from_this(), target](std::int32_t idx, const V& v) {
            if (const auto self = weak.lock()) self->removed(idx, v, *target);
        };
    }
    [[nodiscard]] UpdatedProcedure<std::int32_t, V> handleOnUpdated(IChangeHandler<std::int32_t, V>& handler) {
        IChangeHandler<std::int32_t, V>* const target = &handler;
        return [weak = this->weak_from_this(), target](std::int32_t idx, const V& newValue, const V& oldValue) {
            if (const auto self = weak.lock()) self->updated(idx, newValue, oldValue, *target);
        };
    }

private:
    [[nodiscard]] std::int32_t records() const { return static_cast<std::int32_t>(list_.size()); }

    // The number of passing elements before source position idx.
    [[nodiscard]] std::int32_t passedBefore(std::int32_t idx) const {
        return static_cast<std::int32_t>(
            std::count_if(list_.begin(), list_.begin() + idx, [](const Container<V>& c) { return c.hasValue; }));
    }

    void added(std::int32_t idx, const V& v, IChangeHandler<std::int32_t, V>& target) {
        const bool pass = filter_(v);
        if (idx < 0 || idx > records()) throwOutOfRange();
        std::int32_t pos = 0;
        if (idx == records()) {
            if (!pass) {
                list_.push_back(Container<V>::NULL_());
                return;
            }
            pos = count();
            list_.push_back(Container<V>(v));
            realList_.edit().push_back(v);
        } else {
            if (!pass) {
                list_.insert(list_.begin() + idx, Container<V>::NULL_());
                return;
            }
            list_.insert(list_.begin() + idx, Container<V>(v));
            pos = passedBefore(idx);
            auto& passed = realList_.edit();
            passed.insert(passed.begin() + pos, v);
        }
        target.onAdd(pos, v);
    }

    // The removed value is filtered again; its record is not consulted.
    void removed(std::int32_t idx, const V& v, IChangeHandler<std::int32_t, V>& target) {
        const bool pass = filter_(v);
        // Checked before anything changes, so a bad position leaves the two
        // lists in step.
        checkIndex(idx, records());
        std::int32_t pos = -1;
        if (pass) {
            pos = indexOf(v);
            checkIndex(pos, count());
            auto& passed = realList_.edit();
            passed.erase(passed.begin() + pos);
        }
        list_.erase(list_.begin() + idx);
        if (pass) target.onRemove(pos, v);
    }

    void updated(std::int32_t idx, const V& newValue, const V& oldValue, IChangeHandler<std::int32_t, V>& target) {
        const bool oldPasses = filter_(oldValue);
        const bool newPasses = filter_(newValue);
        checkIndex(idx, records());
        Container<V>& record = list_[static_cast<std::size_t>(idx)];
        if (oldPasses && newPasses) {
            const std::int32_t pos = indexOf(oldValue);
            record = Container<V>(newValue);
            if (pos == -1) unexpectedUpdate(oldValue);
            realList_.edit()[static_cast<std::size_t>(pos)] = newValue;
            target.onUpdate(pos, newValue, oldValue);
        } else if (oldPasses) {
            const std::int32_t pos = indexOf(oldValue);
            record = Container<V>::NULL_();
            checkIndex(pos, count());
            auto& passed = realList_.edit();
            passed.erase(passed.begin() + pos);
            target.onRemove(pos, oldValue);
        } else if (newPasses) {
            record = Container<V>(newValue);
            const std::int32_t pos = passedBefore(idx);
            auto& passed = realList_.edit();
            passed.insert(passed.begin() + pos, newValue);
            target.onAdd(pos, newValue);
        } else {
            record = Container<V>::NULL_();
            if (indexOf(oldValue) != -1) throw InvalidArgumentException("Value does not fall within the expected range.");
        }
    }

    [[noreturn]] void unexpectedUpdate(const V& oldValue) const {
        LogUtil::logError(std::string("FilteredSeq: Unexpected Update Case"));
        LogUtil::logError("Cannot Find: " + textOf(oldValue));
        LogUtil::logError("My Elements: " + StringExtensionMethods::joinString(realList_.items(), &textOf, ", "));
        throw InvalidOperationException("Operation is not valid due to the current state of the object.");
    }

    // An element's own text; an absent one reads "null", one without a text
    // form its type's name.
    [[nodiscard]] static std::string textOf(const V& v) {
        if constexpr (Textual<V>) {
            return toText(v);
        } else {
            return std::string(typeName<V>());
        }
    }

    void subscribe() {
        IChangeHandler<std::int32_t, V>& target = bulkOp_.handler();
        sourceHandler_.emplace(handleOnAdded(target), handleOnRemoved(target), handleOnUpdated(target));
        // Locks the view on entry, like the callbacks, so a view dropped by one
        // of its own batch listeners lives until the replay returns.
        const Batcher batcher([weak = this->weak_from_this()](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->bulkOp_.bulk(replay);
        });
        // The view was just filled from the source as it stands: made during a
        // source fire, it must miss that fire, which the queued registration gives.
        const concurrent::CurrentStateRegistrations fromCurrentState;
        origColRegistration_ = BulkChangeExtension::register_<std::int32_t, V>(*origCol_, batcher, *sourceHandler_);
    }

    mutable BulkOperationSupport<std::int32_t, V> bulkOp_;
    SeqPtr<V> origCol_;
    Filter filter_;
    std::vector<Container<V>> list_;
    VersionedVector<V> realList_;
    std::optional<ChangeHandler<std::int32_t, V>> sourceHandler_;
    // Last, so the subscription ends before anything it reaches goes.
    concurrent::RegistrationPtr origColRegistration_;
};

}  // namespace LumEngine::observable
