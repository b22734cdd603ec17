#pragma once

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

// The one model of the panel class T, made on first use and then mounted:
// T is constructed from its private T::Token and wires its widgets in
// `mount(self)`, which needs the shared_ptr. T befriends this class.
// Main thread only.
template <class T>
class PanelSingleton {
public:
    PanelSingleton() = delete;

    [[nodiscard]] static const std::shared_ptr<T>& get() {
        return LazySingleton<T, std::shared_ptr<T>>::get([] {
            auto panel = std::make_shared<T>(typename T::Token{});
            panel->mount(panel);
            return panel;
        });
    }
    // Test only: the next get() makes a fresh model.
    static void reset() { LazySingleton<T, std::shared_ptr<T>>::reset(); }
};

}  // namespace Brask::Quarvel
