/*
 * Sets up and tears down the global state that expedition tests share, and gives them short
 * accessors and ready-made records. Construction clears leftover singletons, loads the tables,
 * installs the expedition state, starts the machine and then swaps the controller's generator for
 * scripted draws. Controller, panel and profile are reached through static calls, so whatever a
 * test leaves there would meet the next one without the resets in the destructor. The helpers that
 * make records replace the profile's whole expedition list.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/ui/element/PopupUIStack.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/screens/GameForScreens.h"
#include "game/screens/expedition/ExpeditionController.h"
#include "game/screens/expedition/ExpeditionState.h"
#include "game/screens/expedition/ExpeditionUIPanel.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/EngineLogCapture.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/game/screens/expedition/ExpeditionTables.h"
#include "tests/game/shell/ScriptedAdService.h"
#include "tests/support/ScriptedDraws.h"

namespace ExpeditionTest {

// A new player with the sample tables, the game flow able to enter the
// expedition screen, and the controller's chance scripted: each Next(n)
// takes the next scripted value (0 once they run out) and notes n.
class ExpeditionFixture : public MineTest::MineFixture {
protected:
    using Record = Brask::Quarvel::ExpeditionRecord;
    using RecordPtr = Brask::Quarvel::RecordPtr<Record>;
    using Rarity = Brask::Quarvel::ExpeditionRarity;
    using TzState = Brask::Quarvel::TzState;
    using CurrencyType = Brask::Quarvel::CurrencyType;

    ExpeditionFixture() {
        ScreenTest::resetScreenSingletons();
        Brask::Quarvel::NotifyController::resetForTests();
        loadExpeditionTables();
        Brask::Quarvel::installExpeditionState();
        initMachine();
        controller().setGenerator(draws.next());
        // Stands in for the ad popup: the request is noted and stays open until the test settles
        // adAnswer. Each request replaces the promise before it, so only the latest one can be
        // answered.
        Brask::Quarvel::GameForScreens::instance().requestAdPopup = [this](Brask::Quarvel::DailyLimitType type) {
            adOffers.push_back(type);
            adAnswer.emplace();
            return adAnswer->future();
        };
    }
    // Also resets the two popups and the ad service, which the constructor leaves alone, so an
    // open dialog or a leftover ad script does not reach the next test.
    ~ExpeditionFixture() override {
        LumHost::UI::PopupUIStack::resetForTests();
        ScreenTest::resetScreenSingletons();
        Brask::Quarvel::NotifyController::resetForTests();
        Brask::Quarvel::ConfirmationPopupUIPanel::resetForTests();
        Brask::Quarvel::ConfirmReceiveInventoryPopupUIPanel::resetForTests();
        Brask::Quarvel::AdService::resetForTests();
    }

    static Brask::Quarvel::ExpeditionController& controller() { return Brask::Quarvel::ExpeditionController::instance(); }
    static Brask::Quarvel::ExpeditionUIPanel& panel() { return *Brask::Quarvel::ExpeditionUIPanel::instance(); }
    static Brask::Quarvel::ScriptedAdService& ads() {
        // The cast to a reference throws std::bad_cast when the installed service is not the
        // scripted one.
        return dynamic_cast<Brask::Quarvel::ScriptedAdService&>(*Brask::Quarvel::AdService::GetService());
    }
    static mpz_class hard() { return profile().getCurrencyMoney(CurrencyType::Hard); }
    static std::int32_t listed() { return profile().expeditionRecordCollection->count(); }
    static RecordPtr at(std::int32_t index) { return profile().expeditionRecordCollection->get(index); }

    // One offered expedition of the rarity, listed alone.
    static RecordPtr offer(Rarity rarity, std::int32_t seconds, std::int32_t rewardCount) {
        auto record = std::make_shared<const Record>(Record::offered(rarity, seconds, rewardCount));
        profile().SetAllExpeditions({record});
        return record;
    }
    // A started expedition with these rewards, already ended, listed alone.
    RecordPtr endedWith(std::vector<std::string> rewards) {
        // The count is read from the vector here, before SetReward moves its contents away.
        Record record = Record::offered(Rarity::common, 60, static_cast<std::int32_t>(rewards.size()));
        record.start(Brask::Quarvel::SynchronizedTime::now());
        record.SetReward(std::move(rewards));
        profile().SetAllExpeditions({std::make_shared<const Record>(record)});
        // The expedition lasts 60 seconds, so 61 puts the clock one second past its end.
        advanceClock(61);
        // Reads the record back from the profile, so the test gets what the list holds after the
        // clock moved.
        return at(0);
    }

    LumTest::ScriptedDraws draws;
    // Both references point into draws, which must therefore be declared above them.
    std::deque<std::int32_t>& script = draws.script;
    std::vector<std::int32_t>& asked = draws.asked;
    std::vector<Brask::Quarvel::DailyLimitType> adOffers;
    // Empty until the first ad request arrives.
    std::optional<LumEngine::concurrent::Promise<bool>> adAnswer;
    Platform::EngineLogCapture log{engine.log()};
};

}  // namespace ExpeditionTest
