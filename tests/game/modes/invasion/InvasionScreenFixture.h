/*
 * Puts the game into a known state for the invasion tests and gives them short calls to drive and
 * read it. The constructor resets the shared singletons, loads small tables, starts the state
 * machine, makes the panel and replaces the backend's name request with a promise that the test
 * settles. The helpers then change event or region records through the controller and read the
 * values the panel publishes, so a test compares cause and display without touching widgets. Since
 * the singletons outlive a test, the same reset runs again at destruction.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/ui/element/PopupUIStack.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/modes/invasion/InvasionBackend.h"
#include "game/modes/invasion/InvasionState.h"
#include "game/modes/invasion/InvasionUIPanel.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/localization/LocalizationController.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/InputTextPopupUIPanel.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/modes/ModesSingletons.h"
#include "tests/game/screens/ScreenSingletons.h"
#include "tests/support/PanelKeys.h"

namespace InvasionTest {

// A named player with 12 region rows and one wave row, the game flow able
// to enter the invasion screen, and the backend's name answers held by the
// test.
class InvasionScreenFixture : public MineTest::MineFixture {
protected:
    using TzState = Brask::Quarvel::TzState;
    using View = Brask::Quarvel::InvasionUIState;
    // Rows are numbered 0 to 11, while setEvent lists regions 0 to 10, so row 11 stays the one
    // without an invasion; tests rely on that gap.
    static constexpr std::int32_t kRegionRows = 12;

    InvasionScreenFixture() {
        resetAll();
        loadTables();
        Brask::Quarvel::installInvasionState();
        initMachine();
        // Made before the event, as the start-up makes it before the save loads.
        (void)panel();
        setUserName("Annika");
        // The callback captures the fixture, so it may run only while the fixture is alive.
        Brask::Quarvel::InvasionBackend::instance().updateUserName = [this](const std::string& name) {
            names.push_back(name);
            // A new request replaces the previous promise, so a test settles one answer before it
            // triggers the next.
            nameAnswer.emplace();
            return nameAnswer->future();
        };
    }
    ~InvasionScreenFixture() override {
        // The popup stack is reset before resetAll drops the popup panels.
        LumHost::UI::PopupUIStack::resetForTests();
        resetAll();
    }
    static void resetAll() {
        ScreenTest::resetScreenSingletons();
        ModesTest::resetModesSingletons();
        Brask::Quarvel::InputTextPopupUIPanel::resetForTests();
        Brask::Quarvel::LoadingPopupUIPanel::resetForTests();
        Brask::Quarvel::ConfirmationPopupUIPanel::resetForTests();
        Brask::Quarvel::LocalizationController::resetForTests();
    }

    static void loadTables() {
        using namespace Brask::Quarvel;
        std::vector<InvasionRegionInfo> regions;
        // The row number equals its place in the list, which lets item() take a region index as a
        // position.
        for (std::int32_t i = 0; i < kRegionRows; ++i)
            regions.push_back({i, LumEngine::datastructure::LocalizationKey("InvasionRegion_" + std::to_string(i)),
                               mpz_class(10), mpz_class(100), 3});
        InvasionRegionInfoManager::instance().UpdateDictionary(regions);
        // The first reward group has multiplier 1 and 5 tokens: a small invasion keeps the row's
        // 10 monsters of 100 hit points.
        InvasionMultiplierInfoManager::instance().UpdateDictionary(
            {{0, 1.0f, mpz_class(1), "currency(InvasionToken,5)", 2.0f, mpz_class(2), "currency(InvasionToken,20)",
              "monster01"}});
    }

    static Brask::Quarvel::InvasionController& controller() { return Brask::Quarvel::InvasionController::instance(); }
    // The first call makes the panel, so a test that wants a late panel must not call this too
    // early.
    static Brask::Quarvel::InvasionUIPanel& panel() { return *Brask::Quarvel::InvasionUIPanel::instance(); }
    static Platform::DateTime now() { return Brask::Quarvel::SynchronizedTime::now(); }
    static void setUserName(const std::string& name) { profile().statistics->content()->userName = name; }

    // An event running from an hour ago for a week over the regions 0 to 10.
    static void startEvent() {
        using Platform::TimeSpan;
        const Platform::DateTime start = now() - TimeSpan::fromSeconds(3600);
        // The end counts from the start, an hour ago, so 6 days and 23 hours remain.
        setEvent(start, start + TimeSpan::fromSeconds(7 * 24 * 3600.0));
        controller().GenerateNewInvasion();
    }
    static void setEvent(Platform::DateTime start, Platform::DateTime end) {
        controller().UpdateInvasionRecord([&](Brask::Quarvel::InvasionRecord& record) {
            record.list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            record.index = 1;
            record.currentInvasionStartDate = start;
            record.currentInvasionEndDate = end;
        });
    }
    static void clear(std::int32_t regionIndex) {
        // The flag and the hit points change in one update, without any tower or damage step.
        controller().UpdateRegionRecord(regionIndex, [](Brask::Quarvel::RegionRecord& record) {
            record.cleared = true;
            record.currentTotalMonsterHp = 0;
        });
    }
    static void enter() { goTo(TzState::Quarvel_Invasion); }
    static std::string view() { return panel().get("state").as<std::string>(); }
    static std::int32_t cleared() { return panel().get("overview.cleared").as<std::int32_t>(); }
    static Brask::Quarvel::RegionItemUI& item(std::int32_t at) {
        return *panel().overview()->overviewList()->sequence()->get(at);
    }
    static bool played(const LumEngine::observable::PropertyMap& item) {
        // A region that has not played may lack the key, so its presence is tested before the
        // value is read.
        return item.containsKey("animatorPlay") && item.get("animatorPlay").as<bool>();
    }

    std::vector<std::string> names;
    // Empty until the first name request; a test may dereference it only after that.
    std::optional<LumEngine::concurrent::Promise<std::string>> nameAnswer;
};

}  // namespace InvasionTest
