#pragma once

#include "framework/foundation/concurrent/Procedure.h"

namespace LumEngine {

// Runs the purge callbacks of the registration caches. Main thread only.
class RegistrationHelper {
public:
    // The one helper, made on first use and kept for the rest of the program.
    [[nodiscard]] static RegistrationHelper& instance();

    // Calls `onPurge` when any callback is in it.
    void purge();

    // The purge callbacks, run in the order in which they were added; each
    // cache adds its own when it is first asked for.
    concurrent::Procedure<> onPurge;

private:
    RegistrationHelper() = default;
    template <class T>
    friend class NoDestructor;
};

}  // namespace LumEngine
