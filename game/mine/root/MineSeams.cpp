/*
 * Holds one set of replaceable calls for the mine, made on first use and dropped by the test
 * reset.
 */
#include "game/mine/root/MineSeams.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

// The default queue completes at once, so waiting code carries on.
MineSeams::MineSeams()
    : showReceivedItemsQueue([] { return LumEngine::concurrent::Futures::success(LumEngine::Unit{}); }) {}

MineSeams& MineSeams::instance() {
    return *LazySingleton<MineSeams>::get([] { return std::make_unique<MineSeams>(); });
}

void MineSeams::resetForTests() { LazySingleton<MineSeams>::reset(); }

}  // namespace Brask::Quarvel
