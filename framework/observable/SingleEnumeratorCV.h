/*
 * Two flags carry the cursor from before its value, onto it and past it: the first moveNext lands
 * on the value, the second ends the walk for good.
 */
#pragma once

#include <optional>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/observable/IEnumeratorCV.h"

namespace LumEngine::observable {

// Yields its own copy of one value once, or nothing.
template <class T>
class SingleEnumeratorCV final : public IEnumeratorCV<T> {
public:
    // Yields nothing.
    SingleEnumeratorCV() : atEnd_(true) {}
    explicit SingleEnumeratorCV(T content) : content_(std::move(content)) {}

    [[nodiscard]] bool moveNext() override {
        if (atEnd_) return false;
        if (atElement_) {
            // Leaving the value makes current throw again, as it did before the first step.
            atElement_ = false;
            atEnd_ = true;
            return false;
        }
        atElement_ = true;
        return true;
    }

    [[nodiscard]] T current() const override {
        // This check also protects the dereference: a cursor built without a value starts at its
        // end, so atElement_ never becomes true.
        if (!atElement_) throw LumException("no current element");
        return *content_;
    }

private:
    std::optional<T> content_;
    bool atEnd_ = false;
    bool atElement_ = false;
};

}  // namespace LumEngine::observable
