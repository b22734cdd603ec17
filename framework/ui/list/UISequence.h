#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/Seq.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// The model of a list: publishes a sequence of item elements under "list"
// as a live view of item maps, for a list binder to show.
template <std::derived_from<LumEngine::observable::PropertyMap> T>
class UISequence : public UIElement {
public:
    using Item = std::shared_ptr<T>;
    using ItemSeqPtr = LumEngine::observable::SeqPtr<Item>;
    using ItemMutableSeqPtr = LumEngine::observable::MutableSeqPtr<Item>;

    UISequence() = default;
    explicit UISequence(ItemSeqPtr seq) { setSequence(std::move(seq)); }

    [[nodiscard]] static std::shared_ptr<UISequence> create() { return std::make_shared<UISequence>(); }
    [[nodiscard]] static std::shared_ptr<UISequence> create(ItemSeqPtr seq) {
        return std::make_shared<UISequence>(std::move(seq));
    }

    // The sequence published; none before the first `setSequence`.
    [[nodiscard]] const ItemSeqPtr& sequence() const noexcept { return sequence_; }
    // The copy made by the last `setSequence` from items; none otherwise.
    [[nodiscard]] const ItemMutableSeqPtr& newSeq() const noexcept { return newSeq_; }

    // Publishes seq (followed live). Throws ArgumentNullException for none.
    void setSequence(ItemSeqPtr seq) {
        if (!seq) throw LumEngine::ArgumentNullException("sequence");
        sequence_ = std::move(seq);
        set(BinderProperty::listProperty, Dynamic(LumEngine::observable::Observable::toUISeq(sequence_)));
    }
    // Publishes a new sequence holding a copy of items.
    template <std::ranges::input_range R>
        requires(!detail::IsSharedPtr<std::remove_cvref_t<R>>::value)
    void setSequence(R&& items) {
        auto copy = LumEngine::observable::MutableSeq<Item>::create(std::forward<R>(items));
        newSeq_ = copy;
        setSequence(ItemSeqPtr(std::move(copy)));
    }

    // The items of the current sequence, read live on every walk. Throws
    // InvalidOperationException when there is no sequence.
    [[nodiscard]] LumEngine::observable::CVRange<Item> elements() const {
        if (!sequence_) throw LumEngine::InvalidOperationException("The UISequence holds no sequence");
        return LumEngine::observable::Observable::asEnumerable(*sequence_);
    }
    // Runs action on the items there are now; nothing without a sequence.
    void forEach(const LumEngine::concurrent::Procedure<const Item&>& action) const {
        forEachIdx([&action](std::int32_t, const Item& item) { action(item); });
    }
    void forEachIdx(const LumEngine::concurrent::Procedure<std::int32_t, const Item&>& action) const {
        if (!sequence_) return;
        const std::int32_t count = sequence_->count();
        for (std::int32_t i = 0; i < count; ++i) action(i, sequence_->get(i));
    }

    // Writes "reposition" = true.
    void reposition() { set(BinderProperty::repositionProperty, true); }
    // Empties the copy made from items, when there is one.
    void clearSequence() {
        if (newSeq_) newSeq_->clear();
    }
    // Empties and forgets the copy made from items, forgets the sequence,
    // then removes every key in one batch. Bound binders are not told of the
    // removed keys, so they keep the last list until "list" is written again.
    void clear() override {
        if (newSeq_) {
            newSeq_->clear();
            newSeq_.reset();
        }
        sequence_.reset();
        UIElement::clear();
    }

private:
    ItemSeqPtr sequence_;
    ItemMutableSeqPtr newSeq_;
};

}  // namespace LumHost::UI
