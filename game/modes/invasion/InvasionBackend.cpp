/*
 * Keeps the invasion's online calls as replaceable functions in one shared object. Until the
 * services layer assigns a function, calling it gives a failed future, so callers meet an absent
 * service on the same path as a failed request.
 */
#include "game/modes/invasion/InvasionBackend.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

namespace {

template <class T>
LumEngine::concurrent::Future<T> noService() {
    return LumEngine::concurrent::Futures::failure<T>(std::string("There is no invasion service"));
}

}  // namespace

// Each member needs a default here, because calling an empty std::function throws
// std::bad_function_call instead of returning a future.
InvasionBackend::InvasionBackend()
    : getInvasionData([] { return noService<InvasionProtocol::GetInvasionResponse>(); }),
      getTitleData([](const std::vector<std::string>&) { return noService<std::map<std::string, std::string>>(); }),
      submitScore([](std::int32_t) { return noService<std::int32_t>(); }),
      getLeaderboardPopulations([](std::int32_t) { return noService<std::vector<InvasionLeaderboardEntry>>(); }),
      getPlayerRanking([] { return noService<InvasionLeaderboardEntry>(); }),
      updateUserName([](const std::string&) { return noService<std::string>(); }) {}

InvasionBackend& InvasionBackend::instance() {
    return *LazySingleton<InvasionBackend>::get([] { return std::make_unique<InvasionBackend>(); });
}

void InvasionBackend::resetForTests() { LazySingleton<InvasionBackend>::reset(); }

}  // namespace Brask::Quarvel
