#pragma once

#include <utility>

#include "framework/foundation/concurrent/Procedure.h"

namespace LumEngine::concurrent {

struct ProcedureUtil {
    // Reads the variable, empties it, then dispatches what was read. A callback
    // that stores a new callback into the variable while it runs leaves it there.
    template <class... Args, class... Given>
    static void dispatchAndClear(Procedure<Args...>& variable, Given&&... args) {
        Procedure<Args...> read = std::exchange(variable, Procedure<Args...>());
        if (read) read(std::forward<Given>(args)...);
    }
};

}  // namespace LumEngine::concurrent
