#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/observable/IEnumeratorCV.h"

namespace LumEngine::observable {

// Walks an enumerable rotated: the elements at positions startIndex to n - 1,
// then 0 to startIndex - 1 (startIndex taken modulo the element count n), and
// ends. It walks the enumerable live through its own cursors, so a change to
// it during the walk fails as its cursor does.
template <class T>
class ShiftedIndexEnumeratorCV final : public IEnumeratorCV<T> {
public:
    ShiftedIndexEnumeratorCV(std::shared_ptr<const IEnumerableCV<T>> e, std::int32_t startIndex)
        : e_(std::move(e)), etor_(e_->itor()) {
        std::int32_t n = 0;
        for (const auto counter = e_->itor(); counter->moveNext();) ++n;
        if (n == 0) return;
        startIndex_ = startIndex % n;
        for (std::int32_t i = 0; i < startIndex_; ++i) (void)etor_->moveNext();
    }

    [[nodiscard]] bool moveNext() override {
        const bool advanced = etor_->moveNext();
        if (!shifted_) {
            if (advanced) return true;
            etor_ = e_->itor();
            shifted_ = true;
            if (startIndex_ < 1) return false;
            return etor_->moveNext();
        }
        // Once wrapped, startIndex_ counts the elements still to yield plus one.
        if (startIndex_ > 0) --startIndex_;
        return startIndex_ > 0;
    }

    [[nodiscard]] T current() const override { return etor_->current(); }

private:
    std::shared_ptr<const IEnumerableCV<T>> e_;
    std::unique_ptr<IEnumeratorCV<T>> etor_;
    std::int32_t startIndex_ = 0;
    bool shifted_ = false;
};

}  // namespace LumEngine::observable
