#pragma once

#include "framework/host/scheduler/MonoTimeDriven.h"

namespace LumHost::scheduler {

// The timer component that carries the two late kinds of a time-driven
// object: the same lists, on a component of its own.
class MonoLateTimeDriven : public MonoTimeDriven {};

}  // namespace LumHost::scheduler
