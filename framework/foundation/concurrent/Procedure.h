#pragma once

#include "framework/foundation/concurrent/Callback.h"

namespace LumEngine::concurrent {

// A callback without a result, taking the given arguments.
template <class... Args>
using Procedure = Callback<void(Args...)>;

}  // namespace LumEngine::concurrent
