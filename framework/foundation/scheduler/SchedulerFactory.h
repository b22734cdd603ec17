#pragma once

#include <memory>

#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/scheduler/IScheduler.h"

namespace LumEngine::scheduler {

// Makes schedulers through a constructor function installed at start-up and
// keeps the one shared scheduler. Main thread only.
class SchedulerFactory {
public:
    using Constructor = concurrent::Function<std::shared_ptr<IScheduler>>;

    SchedulerFactory() = delete;

    // Installs the constructor function; a shared scheduler already made stays.
    static void setConstructor(Constructor constructor);

    // Whether a constructor function is installed.
    [[nodiscard]] static bool isReady();

    // The shared scheduler, made with the constructor on first use and kept for
    // the program's life. Throws InvalidOperationException "Constructor Function
    // is still NULL" before a constructor is installed.
    [[nodiscard]] static std::shared_ptr<IScheduler> getScheduler();

    // A new scheduler from the constructor, not kept here. Throws
    // InvalidOperationException "Constructor Function is still NULL" before a
    // constructor is installed.
    [[nodiscard]] static std::shared_ptr<IScheduler> makeScheduler();

    // Test only: drops the constructor and the shared scheduler.
    static void resetForTests();
};

}  // namespace LumEngine::scheduler
