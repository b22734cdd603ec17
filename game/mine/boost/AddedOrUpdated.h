#pragma once

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"

namespace Brask::Quarvel {

// Runs action after every addition and every update of source, also those of
// a finished batch; removals are ignored.
template <class A, class B>
[[nodiscard]] LumEngine::concurrent::RegistrationPtr onAddedOrUpdated(
    const LumEngine::observable::BulkChangeEvents<A, B>& source, LumEngine::concurrent::Procedure<> action) {
    using namespace LumEngine::observable;
    return BulkChangeExtension::register_(source, AddedProcedure<A, B>([action](A, B) { action(); }),
                                          RemovedProcedure<A, B>([](A, B) {}),
                                          UpdatedProcedure<A, B>([action](A, B, B) { action(); }));
}

}  // namespace Brask::Quarvel
