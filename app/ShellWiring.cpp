/*
 * Connects the shell to the profile by filling function slots on the GameForShell, GameForPopups
 * and StartupSteps singletons. The constructor fills the slots and the destructor empties them.
 * The lambdas capture nothing of the ShellWiring object and look the controllers up at each call,
 * so they work on the profile as it is at that moment.
 */
#include "app/ShellWiring.h"

#include <string>

#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/LowerBars.h"
#include "game/screens/bars/TopBarUIPanel.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/BottomUIPanel.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/startup/PanelModels.h"
#include "game/shell/startup/StartupSteps.h"

namespace Tolvenar {

using Brask::Quarvel::GameForShell;
using Brask::Quarvel::GameForPopups;
using Brask::Quarvel::UserProfileController;

namespace {

// The balance of a currency; 0 before the profile holds one.
mpz_class balance(Brask::Quarvel::CurrencyType type) {
    // The map is keyed by the enum's integer value, hence the cast in the lookup.
    const auto& currencies = *UserProfileController::instance().currencyMap;
    mpz_class amount;
    return currencies.tryGetValue(static_cast<std::int32_t>(type), amount) ? amount : mpz_class(0);
}

// The current world's soft currency; the first world's before the profile holds the world.
Brask::Quarvel::CurrencyType activeSoft() {
    auto& profile = UserProfileController::instance();
    std::string mapID;
    Brask::Quarvel::RecordPtr<Brask::Quarvel::WorldRecord> world;
    // The order of the tests matters: the first fills mapID, the second uses it to fill world, and
    // the third turns away a null record before it is dereferenced below.
    if (!profile.mapIDSeq->tryGetContent(mapID) || !profile.worldRecordSet->tryGetValue(mapID, world) || !world)
        return Brask::Quarvel::CurrencyType::Soft;
    return world->activeCurrencyType;
}

}  // namespace

ShellWiring::ShellWiring() {
    Brask::Quarvel::PanelModels::instance().provide("top_bar_ui_panel", Brask::Quarvel::TopBarUIPanel::instance());

    GameForShell& game = GameForShell::instance();
    // The top, bottom and left bars change together, so one call keeps them in step.
    game.showMenuBars = [](bool show) {
        const auto& top = Brask::Quarvel::TopBarUIPanel::instance();
        const auto& bottom = Brask::Quarvel::BottomUIPanel::instance();
        if (show) {
            top->showPanel();
            bottom->showPanel();
        } else {
            top->hidePanel();
            bottom->hidePanel();
        }
        Brask::Quarvel::showLeftBar(show);
    };
    game.watchSoftCurrency = [](GameForShell::TextListener listener) {
        // Holds its own copy of the listener, because it runs on later changes, after
        // watchSoftCurrency has returned. The currency is chosen anew on each run, so the text
        // follows the world that is current then.
        const auto show = [listener] {
            listener(Brask::Quarvel::BigIntHelper::toDisplayString(
                balance(activeSoft())));
        };
        return LumEngine::observable::Observable::onAnyChange(UserProfileController::instance().currencyMap, show);
    };

    Brask::Quarvel::StartupSteps::instance().lastWatchedTutorial = [] {
        return static_cast<std::int32_t>(UserProfileController::instance().GetLastWatchedTutorialProgress());
    };

    GameForPopups::instance().watchCollection = [](GameForPopups::CollectionListener changed,
                                                std::function<void(const std::string&)> removed) {
        // The first and third callbacks both report through changed, with the id and the owned
        // flag; the second passes on just the id.
        return LumEngine::observable::BulkChangeExtension::register_<std::string, bool>(
            *Brask::Quarvel::InventoryController::instance().collectionMap(),
            [changed](const std::string& id, bool owned) { changed(id, owned); },
            [removed](const std::string& id, bool) { removed(id); },
            [changed](const std::string& id, bool owned, bool) { changed(id, owned); });
    };
}

ShellWiring::~ShellWiring() {
    // Empties the four slots the constructor filled. The top bar's registration with PanelModels
    // is left in place.
    GameForShell& game = GameForShell::instance();
    game.showMenuBars = nullptr;
    game.watchSoftCurrency = nullptr;
    GameForPopups::instance().watchCollection = nullptr;
    Brask::Quarvel::StartupSteps::instance().lastWatchedTutorial = nullptr;
}

}  // namespace Tolvenar
