#pragma once

#include <memory>

#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// An observable optional single value, seen as a sequence of length 0 or 1
// whose only position is 0.
template <class T>
class SingleSeq : public Seq<T> {
public:
    // The value; throws LumException "value not set" when none is present.
    [[nodiscard]] virtual T content() const = 0;
    // Whether a value is present; `out` gets the value last stored (or T's
    // default before any) whatever the answer.
    [[nodiscard]] virtual bool tryGetContent(T& out) const = 0;
};

template <class T>
using SingleSeqPtr = std::shared_ptr<SingleSeq<T>>;

struct SingleSeqExtension {
    // Whether the single value holds a value.
    template <class T>
    [[nodiscard]] static bool hasContent(const SingleSeq<T>& seq) {
        return seq.count() > 0;
    }
};

}  // namespace LumEngine::observable
