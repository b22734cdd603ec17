#include "framework/foundation/concurrent/CurrentStateRegistrations.h"

namespace LumEngine::concurrent {

namespace {
thread_local int openScopes = 0;
}  // namespace

CurrentStateRegistrations::CurrentStateRegistrations() noexcept { ++openScopes; }

CurrentStateRegistrations::~CurrentStateRegistrations() { --openScopes; }

bool CurrentStateRegistrations::active() noexcept { return openScopes > 0; }

}  // namespace LumEngine::concurrent
