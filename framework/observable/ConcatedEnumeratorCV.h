#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/IEnumeratorCV.h"

namespace LumEngine::observable {

// A cursor over elements of A handed out as I.
template <class I, class A>
    requires std::convertible_to<A, I>
class ConvertingEnumeratorCV final : public IEnumeratorCV<I> {
public:
    explicit ConvertingEnumeratorCV(std::unique_ptr<IEnumeratorCV<A>> inner) : inner_(std::move(inner)) {}

    [[nodiscard]] bool moveNext() override { return inner_->moveNext(); }
    [[nodiscard]] I current() const override { return I(inner_->current()); }

private:
    std::unique_ptr<IEnumeratorCV<A>> inner_;
};

// Enumerates the elements of several cursors one after the other: each one to
// its end, then the next.
template <class I>
class ConcatedEnumeratorCV final : public IEnumeratorCV<I> {
public:
    // keepAlive holds whatever the cursors read (the joined view).
    explicit ConcatedEnumeratorCV(std::vector<std::unique_ptr<IEnumeratorCV<I>>> parts,
                                  std::shared_ptr<const void> keepAlive = nullptr)
        : parts_(std::move(parts)), keepAlive_(std::move(keepAlive)) {}

    [[nodiscard]] bool moveNext() override {
        for (; at_ < parts_.size(); ++at_) {
            if (parts_[at_]->moveNext()) return true;
        }
        return false;
    }

    [[nodiscard]] I current() const override {
        if (at_ >= parts_.size())
            throw InvalidOperationException("Enumeration has either not started or has already finished.");
        return parts_[at_]->current();
    }

private:
    std::vector<std::unique_ptr<IEnumeratorCV<I>>> parts_;
    std::shared_ptr<const void> keepAlive_;
    std::size_t at_ = 0;
};

}  // namespace LumEngine::observable
