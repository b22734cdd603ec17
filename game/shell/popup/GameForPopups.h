#pragma once

#include <functional>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Registration.h"

namespace Brask::Quarvel {

// What the common popups and the bottom bar ask of the game above the
// shell: the save, the inventory and the boosts (profile) and the ad offer
// (services). Each member is a seam with its callee's contract; the
// program's wiring installs every one. One per program. Main thread only.
struct GameForPopups {
    template <class T>
    using Future = LumEngine::concurrent::Future<T>;
    using CollectionListener = std::function<void(const std::string& towerId, bool collected)>;

    [[nodiscard]] static GameForPopups& instance();
    // Test only: every seam empty again, as in a fresh program.
    static void resetForTests();

    // AutoSaveController `SaveLocal`: a local save; true once written, a
    // failure when it could not be.
    std::function<Future<bool>()> saveLocal;
    // InventoryController `collectionMap`: changed gets every addition and
    // update (tower id, owned flag), removed every removal, while the
    // registration is held. The existing entries are not replayed.
    std::function<LumEngine::concurrent::RegistrationPtr(CollectionListener changed,
                                                          std::function<void(const std::string&)> removed)>
        watchCollection;
    // RequestAdPopupUIPanel `inquire` for the daily allowance AdBoost_watchAd:
    // true when an advertisement was watched to the end.
    std::function<Future<bool>()> requestAdBoost;
    // UserProfileController `GiveAdBoost`.
    std::function<void()> giveAdBoost;

};

}  // namespace Brask::Quarvel
