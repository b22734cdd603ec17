/*
 * Puts a fresh profile into the world map with the sample tables and a recording state in place of
 * the mine switch. Tests press the map's buttons through the helpers and then read balances,
 * notification flags, world records or the world asked for. The set-up runs in the constructor, so
 * the constructor of a derived test already finds the machine on the map. Shared singletons are
 * reset at both ends to keep tests apart.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/host/statemachine/StateParam.h"
#include "game/mine/root/BattleStateParams.h"
#include "game/mine/root/StatesAbove.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/worldmap/WorldMapState.h"
#include "game/screens/worldmap/WorldMapUIPanel.h"
#include "game/shell/flow/QuarvelUIPanelGameState.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/game/screens/worldmap/WorldMapTables.h"
#include "tests/game/shell/ScriptedAdService.h"
#include "tests/support/PanelKeys.h"

namespace WorldMapTest {

// The mine switch, kept: it remembers the world it was asked for.
class RecordingCleanUpState final : public Brask::Quarvel::QuarvelUIPanelGameState<RecordingCleanUpState> {
public:
    [[nodiscard]] Brask::Quarvel::TzState gameState() const override {
        return Brask::Quarvel::TzState::Quarvel_BattleCleanUp;
    }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    // The state has no panel of its own; entering it does nothing but note the request.
    [[nodiscard]] PanelPtr myPanel() const override { return nullptr; }
    [[nodiscard]] bool enableMainCamera() const override { return false; }
    void showPanel(const ParamPtr& param, Brask::Quarvel::TzState /*prevState*/) override {
        // The cast gives null for a missing parameter or one of another type. Both are recorded as
        // "(none)", which differs from the empty text held before the state is first entered.
        const auto given = std::dynamic_pointer_cast<Brask::Quarvel::BattleCleanUpStateParam>(param);
        nextMapID = given ? given->nextMapID : std::string("(none)");
    }

    std::string nextMapID;
};

// A new player's profile in world "1" with the sample tables, the game flow
// in the world map.
class WorldMapFixture : public MineTest::MineFixture {
protected:
    using CurrencyType = Brask::Quarvel::CurrencyType;
    using TzState = Brask::Quarvel::TzState;

    WorldMapFixture() {
        ScreenTest::resetScreenSingletons();
        Brask::Quarvel::NotifyController::resetForTests();
        // Tables are loaded and states installed before the machine starts, and the map is entered
        // last, once all of them are in place.
        loadWorldMapTables();
        Brask::Quarvel::installWorldMapState();
        Brask::Quarvel::installStatesAbove<RecordingCleanUpState>();
        initMachine();
        goTo(TzState::Quarvel_WorldMap);
    }
    ~WorldMapFixture() override {
        ScreenTest::resetScreenSingletons();
        Brask::Quarvel::NotifyController::resetForTests();
        Brask::Quarvel::ConfirmationPopupUIPanel::resetForTests();
        // Drops the ad service as well, so that answers a test scripted but did not use cannot
        // reach the next one.
        Brask::Quarvel::AdService::resetForTests();
    }

    static Brask::Quarvel::WorldMapUIPanel& map() { return *Brask::Quarvel::WorldMapUIPanel::instance(); }
    static Brask::Quarvel::WorldCollectPanel& collect() { return *map().right_side; }
    static Brask::Quarvel::WorldButtons& world(std::int32_t id) { return *map().worldButton(id); }
    static Brask::Quarvel::ScriptedAdService& ads() {
        // The cast to a reference throws if another kind of ad service is installed, so a wrong
        // set-up fails at once.
        return dynamic_cast<Brask::Quarvel::ScriptedAdService&>(*Brask::Quarvel::AdService::GetService());
    }

    static void setSoft(long amount) { setBalance(CurrencyType::Soft, mpz_class(amount)); }
    static void setBalance(CurrencyType type, const mpz_class& amount) {
        auto& p = profile();
        const mpz_class now = p.getCurrencyMoney(type);
        // Moves the balance by the difference alone: from 100 to 40 it takes 60 away, and an equal
        // amount changes nothing. The balance does not pass through zero on the way.
        if (amount > now) p.addMoney(type, amount - now);
        if (amount < now) p.reduceMoney(type, now - amount);
    }
    static mpz_class soft() { return profile().getCurrencyMoney(CurrencyType::Soft); }
    static bool flag(const std::string& key) {
        const auto& flags = Brask::Quarvel::NotifyController::instance().notifierMap();
        // A missing key reads as false, and the check comes before the lookup. To tell a missing
        // flag from a lowered one, use hasFlagKey.
        return flags.containsKey(key) && flags.get(key);
    }
    static bool hasFlagKey(const std::string& key) {
        return Brask::Quarvel::NotifyController::instance().notifierMap().containsKey(key);
    }
    static Brask::Quarvel::RecordPtr<Brask::Quarvel::WorldRecord> record(const std::string& id) {
        return profile().GetWorldRecord(id);
    }
    static void saveIdleCash(const std::string& id, long amount) {
        // Goes through the profile's update call, which is the path the rows of the collect panel
        // react to.
        profile().UpdateWorldRecord(id, [amount](Brask::Quarvel::WorldRecord& r) {
            r.savedIdleCash = Brask::Quarvel::BigIntFloat(mpz_class(amount));
        });
    }
};

}  // namespace WorldMapTest
