/*
 * Gives out the one helper whose onPurge gathers a callback from each RegistrationCache type, and
 * runs those callbacks on purge.
 */
#include "framework/foundation/concurrent/RegistrationHelper.h"

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/concurrent/ProcedureExtension.h"

namespace LumEngine {

RegistrationHelper& RegistrationHelper::instance() {
    static NoDestructor<RegistrationHelper> helper;
    return *helper;
}

void RegistrationHelper::purge() { concurrent::ProcedureExtension::dispatch(onPurge); }

}  // namespace LumEngine
