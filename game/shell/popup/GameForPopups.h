#pragma once

#include <functional>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Registration.h"

namespace Brask::Quarvel {

// The calls that the common popups and the bottom bar make into parts of
// the game built later (the save, the inventory, the shop's
// advertisement offer, the boosts), in the manner of GameForShell: each seam
// has its callee's contract and a default that answers as an idle game
// would. One per program. Main thread only.
struct GameForPopups {
    template <class T>
    using Future = LumEngine::concurrent::Future<T>;
    using CollectionListener = std::function<void(const std::string& towerId, bool collected)>;

    [[nodiscard]] static GameForPopups& instance();
    // Test only: every seam back to its default.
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
    std::function<void()> giveAdBoost = [] {};

    GameForPopups();
};

}  // namespace Brask::Quarvel
