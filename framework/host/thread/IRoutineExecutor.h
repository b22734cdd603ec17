#pragma once

#include "platform/Routine.h"

namespace LumHost {

// Something that runs frame-stepped routines.
class IRoutineExecutor {
public:
    virtual ~IRoutineExecutor() = default;
    virtual Platform::RoutineHandle execute(Platform::Routine routine) = 0;
};

}  // namespace LumHost
