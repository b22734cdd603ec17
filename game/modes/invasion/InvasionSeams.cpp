/*
 * Gives each invasion service call a stand-by function that returns a failed future, so a caller
 * goes through its normal failure path until a real one is put in place. The functions live in one
 * shared object made on first use.
 */
#include "game/modes/invasion/InvasionSeams.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

namespace {

// A template because each call has its own result type but the same failure.
template <class T>
LumEngine::concurrent::Future<T> noService() {
    return LumEngine::concurrent::Futures::failure<T>(std::string("There is no invasion service"));
}

}  // namespace

InvasionSeams::InvasionSeams()
    : getInvasionData([] { return noService<InvasionProtocol::GetInvasionResponse>(); }),
      getTitleData([](const std::vector<std::string>&) { return noService<std::map<std::string, std::string>>(); }),
      submitScore([](std::int32_t) { return noService<std::int32_t>(); }),
      getLeaderboardPopulations([](std::int32_t) { return noService<std::vector<InvasionLeaderboardEntry>>(); }),
      getPlayerRanking([] { return noService<InvasionLeaderboardEntry>(); }),
      updateUserName([](const std::string&) { return noService<std::string>(); }) {}

InvasionSeams& InvasionSeams::instance() {
    return *LazySingleton<InvasionSeams>::get([] { return std::make_unique<InvasionSeams>(); });
}

// The next instance() call builds a new object with the failing defaults.
void InvasionSeams::resetForTests() { LazySingleton<InvasionSeams>::reset(); }

}  // namespace Brask::Quarvel
