#pragma once

#include <cstdint>
#include <vector>

#include "framework/observable/MutableSeq.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// Rewrites that bring a list in step with a replacement.
struct ObservableExtension {
    // Trims first (last first), then updates positions in order and appends
    // the rest. The replacement's count and elements are read at every step.
    template <class T>
    static void replaceAll(MutableSeq<T>& sequence, const Seq<T>& replacement) {
        replaceAllWith(sequence, [&] { return replacement.count(); }, [&](std::int32_t i) { return replacement.get(i); });
    }
    template <class T>
    static void replaceAll(MutableSeq<T>& sequence, const std::vector<T>& replacement) {
        replaceAllWith(sequence, [&] { return static_cast<std::int32_t>(replacement.size()); },
                       [&](std::int32_t i) { return replacement[static_cast<std::size_t>(i)]; });
    }

private:
    template <class T, class Count, class At>
    static void replaceAllWith(MutableSeq<T>& sequence, Count count, At at) {
        if (count() <= 0) {
            sequence.clear();
            return;
        }
        if (count() < sequence.count()) {
            for (std::int32_t i = sequence.count() - 1; i >= count(); --i) sequence.removeAt(i);
        }
        for (std::int32_t i = 0; i < count(); ++i) {
            if (i < sequence.count()) {
                sequence.update(i, at(i));
            } else {
                sequence.add(at(i));
            }
        }
    }
};

}  // namespace LumEngine::observable
