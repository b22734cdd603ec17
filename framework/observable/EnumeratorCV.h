#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/IEnumeratorCV.h"

namespace LumEngine::observable {

// A cursor over any indexable storage that counts its changes: after a change
// made once the cursor exists, the next step fails, as a platform list's
// enumerator does. `Source` gives `size()`, `operator[]` and `version()`.
template <class T, class Source>
class EnumeratorCV final : public IEnumeratorCV<T> {
public:
    // The source must outlive the cursor unless `keepAlive` holds it.
    EnumeratorCV(const Source& source, std::shared_ptr<const void> keepAlive = nullptr)
        : source_(&source), keepAlive_(std::move(keepAlive)), version_(source.version()) {}

    [[nodiscard]] bool moveNext() override {
        if (source_->version() != version_)
            throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
        if (position_ + 1 < static_cast<std::int64_t>(source_->size())) {
            ++position_;
            onElement_ = true;
            return true;
        }
        position_ = static_cast<std::int64_t>(source_->size());
        onElement_ = false;
        return false;
    }

    [[nodiscard]] T current() const override {
        if (!onElement_) throw InvalidOperationException("Enumeration has either not started or has already finished.");
        return (*source_)[static_cast<std::size_t>(position_)];
    }

private:
    const Source* source_;
    std::shared_ptr<const void> keepAlive_;
    std::uint64_t version_;
    std::int64_t position_ = -1;
    bool onElement_ = false;
};

// A vector that counts its changes, for storages that hand out EnumeratorCVs.
template <class T>
class VersionedVector {
public:
    [[nodiscard]] std::size_t size() const noexcept { return items_.size(); }
    // By value for bool, whose vector hands out proxies.
    [[nodiscard]] typename std::vector<T>::const_reference operator[](std::size_t i) const { return items_[i]; }
    [[nodiscard]] std::uint64_t version() const noexcept { return version_; }
    [[nodiscard]] const std::vector<T>& items() const noexcept { return items_; }
    // Mutable access counts as a change.
    [[nodiscard]] std::vector<T>& edit() noexcept {
        ++version_;
        return items_;
    }

private:
    std::vector<T> items_;
    std::uint64_t version_ = 0;
};

}  // namespace LumEngine::observable
