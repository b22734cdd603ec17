#pragma once

#include "framework/foundation/concurrent/Procedure.h"

namespace LumEngine::observable {

// The callbacks of the three kinds of change: (idx, value) for additions and
// removals, (idx, newValue, oldValue) for updates.
template <class A, class B>
using AddedProcedure = concurrent::Procedure<A, B>;
template <class A, class B>
using RemovedProcedure = concurrent::Procedure<A, B>;
template <class A, class B>
using UpdatedProcedure = concurrent::Procedure<A, B, B>;

// Receives a procedure and runs it exactly once before returning (a view
// passes its own `bulk`).
using Batcher = concurrent::Procedure<concurrent::Procedure<>>;

}  // namespace LumEngine::observable
