#pragma once

#include <memory>

#include "framework/foundation/NoDestructor.h"

namespace Brask::Quarvel {

// The process-wide slot of a singleton made on first use and kept past
// static destruction; tests empty it so each starts fresh. Holder is the
// owning handle (unique_ptr, or shared_ptr for models others hold too).
// Main thread only.
template <class T, class Holder = std::unique_ptr<T>>
class LazySingleton {
public:
    LazySingleton() = delete;

    // The held object, made by make() when the slot is empty.
    template <class Make>
    [[nodiscard]] static const Holder& get(Make&& make) {
        Holder& held = slot();
        if (!held) held = make();
        return held;
    }
    // Empties the slot; the next get makes a fresh object.
    static void reset() noexcept { slot().reset(); }

private:
    static Holder& slot() {
        static LumEngine::NoDestructor<Holder> held;
        return *held;
    }
};

}  // namespace Brask::Quarvel
