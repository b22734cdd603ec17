#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/RangeImpl.h"

namespace LumEngine::observable {

// A window showing one page of its source at a time; pages hold pageSize
// elements and are numbered from 1. When the source shrinks below the current
// page, the window goes straight to the last page in the same handled change.
template <class V>
class Paging final : public RangeImpl<V> {
    using Base = RangeImpl<V>;

public:
    // Page 1 of origCol. Throws ArgumentOutOfRangeException for a page size
    // below 1 and ArgumentNullException for an absent source.
    [[nodiscard]] static std::shared_ptr<Paging> create(SeqPtr<V> origCol, std::int32_t pageSize,
                                                       bool strictSizing = false) {
        if (pageSize < 1) throw ArgumentOutOfRangeException("a page holds at least one element");
        auto paging = Base::template make<Paging>(IndexRange(0, pageSize), std::move(origCol), pageSize, strictSizing);
        Paging* const self = paging.get();
        paging->maxChangedReg_ = paging->onMaxChanged().register_([self] { self->checkPage(); });
        return paging;
    }

    Paging(typename Base::Token token, SeqPtr<V> origCol, std::int32_t pageSize, bool strictSizing)
        : Base(token, std::move(origCol), strictSizing), pageSize_(pageSize) {}

    [[nodiscard]] std::int32_t pageSize() const noexcept { return pageSize_; }

    // The page holding item number nthItem (items counted from 1); 1 for 0.
    [[nodiscard]] std::int32_t toPageIdx(std::int32_t nthItem) const {
        if (nthItem == 0) return 1;
        return nthItem / pageSize_ + (nthItem % pageSize_ != 0 ? 1 : 0);
    }

    // The last page; 1 for an empty source.
    [[nodiscard]] std::int32_t maxPage() const { return toPageIdx(this->max()); }
    [[nodiscard]] std::int32_t currentPage() const { return toPageIdx(this->range().b()); }

    // Shows page value; does nothing outside 1..maxPage or when already there.
    void setCurrentPage(std::int32_t value) {
        if (value < 1 || value > maxPage() || value == currentPage()) return;
        this->setRange(IndexRange(pageSize_ * (value - 1), pageSize_ * value));
    }

    // The next page, when the current one is not the last.
    void nextPage() {
        const IndexRange r = this->range();
        if (r.b() < this->max()) this->setRange(IndexRange(r.a() + pageSize_, r.b() + pageSize_));
    }

    // The previous page, when the current one is not the first.
    void prevPage() {
        const IndexRange r = this->range();
        if (r.a() > 0) this->setRange(IndexRange(r.a() - pageSize_, r.b() - pageSize_));
    }

private:
    // Runs after every handled source change: a page beyond the last one
    // would show nothing while items exist.
    void checkPage() {
        const std::int32_t last = maxPage();
        if (last < currentPage()) setCurrentPage(last);
    }

    std::int32_t pageSize_;
    concurrent::RegistrationPtr maxChangedReg_;
};

template <class V>
using PagingPtr = std::shared_ptr<Paging<V>>;

}  // namespace LumEngine::observable
