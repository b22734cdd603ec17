/*
 * Gives three popup seams callable defaults, so they can be used before anything else is
 * installed: a save succeeds at once, watching the collection returns a null registration and
 * calls no listener, and an advertisement request answers false.
 */
#include "game/shell/popup/PopupSeams.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

PopupSeams::PopupSeams()
    : saveLocal([] { return LumEngine::concurrent::Futures::success(true); }),
      watchCollection([](const CollectionListener&, const std::function<void(const std::string&)>&) {
          return LumEngine::concurrent::RegistrationPtr{};
      }),
      requestAdBoost([] { return LumEngine::concurrent::Futures::success(false); }) {}

PopupSeams& PopupSeams::instance() {
    return *LazySingleton<PopupSeams>::get([] { return std::make_unique<PopupSeams>(); });
}

void PopupSeams::resetForTests() { LazySingleton<PopupSeams>::reset(); }

}  // namespace Brask::Quarvel
