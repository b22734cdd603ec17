/*
 * Follows a store purchase from the buy call through receipt check, delivery and save to the
 * finished transaction, mostly against a scripted store and once over HTTP. The reward is given
 * and its transaction id noted first, then a save is requested, and the store is told to finish
 * only when that save completes. Until then the store keeps the transaction and reports it again
 * at the next set-up, so the noted ids are what prevents a second delivery. Saves are promises
 * held by the fixture, which lets a test stop, fail or complete them at a chosen moment.
 * Controllers are singletons, and resetting them stands for a restart of the game.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/services/shop/IAPController.h"
#include "game/shell/data/rows/IapInfo.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/store/HttpInAppStore.h"
#include "platform/store/ScriptedInAppStore.h"
#include "platform/store/StoreStandIn.h"
#include "platform/web/Network.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Brask::Quarvel;
using Platform::Store::ScriptedInAppStore;
using Promise = LumEngine::concurrent::Promise<LumEngine::Unit>;
using Strings = std::vector<std::string>;

// Every row pays 100 hard currency unless the test changes it. The cost type decides whether a row
// goes to the store: USD rows do, a HardCurrency row does not.
IapInfo row(std::string id, IAPCostType cost, std::string price, ProductType type = ProductType::Consumable) {
    IapInfo info;
    info.productId = std::move(id);
    info.productType = type;
    info.costType = cost;
    info.cost = std::move(price);
    info.amount = 100;
    info.rewardType = IAPRewardType::hardcurrency;
    return info;
}

class IAPControllerTest : public ServicesTest::ServicesFixture {
protected:
    // The rows cover the mismatches between table and store: unsold has a USD row but no store
    // price, and hc_pack has a store price but is paid for in game currency.
    IAPControllerTest() {
        IapInfoManager::resetForTests();
        for (const IapInfo& info : {row("gems_small", IAPCostType::USD, "0.99"), row("gems_yen", IAPCostType::USD, "1.10"),
                                    row("vip", IAPCostType::USD, "4.99", ProductType::Subscription),
                                    row("unsold", IAPCostType::USD, "2.99"), row("hc_pack", IAPCostType::HardCurrency, "50")})
            IapInfoManager::instance()->add(std::make_shared<const IapInfo>(info));
        IapInfoManager::instance()->onLoadComplete();
        ConfirmationPopupUIPanel::resetForTests();
        // Saves complete when the test says so.
        shellGame().save = [this] {
            // Each save request adds a promise, so the size of the list is also the number of
            // saves asked for.
            saves.emplace_back();
            return saves.back().future();
        };
    }
    // The singletons outlive the fixture, so they are cleared here to keep rows, purchases and
    // popups out of the next test.
    ~IAPControllerTest() override {
        IAPController::resetForTests();
        IapInfoManager::resetForTests();
        ConfirmationPopupUIPanel::resetForTests();
    }

    static IAPController& iap() { return IAPController::instance(); }
    // Hands over the store's own public key, so the receipts it signs pass the check and forged
    // ones do not. Calling it again acts as a further set-up, at which the store reports its
    // unfinished transactions.
    void configure() { iap().configure(store, store->publicKeyPem()); }
    // The analytics count every delivered store purchase.
    static std::int32_t deliveries() {
        // A counter that was never raised is absent from the dictionary, which counts as no
        // deliveries.
        const auto& counters = AnalyticsController::instance().analyticsDict();
        const auto found = counters.find("iap_purchased");
        return found == counters.end() ? 0 : found->second;
    }
    // Resolves the newest save only, and needs at least one to have been requested.
    void saveCompletes() { saves.back().resolve(); }

    // The yen price is split into two literals because a hex escape takes in every hex digit that
    // follows, and the digits of 120 would become part of it.
    std::shared_ptr<ScriptedInAppStore> store = std::make_shared<ScriptedInAppStore>(
        std::map<std::string, ScriptedInAppStore::Price>{{"gems_small", {"$0.99", "0.99", "USD"}},
                                                         {"gems_yen", {"\xEF\xBF\xA5" "120", "120", "JPY"}},
                                                         {"vip", {"$4.99", "4.99", "USD"}},
                                                         {"hc_pack", {"$9", "9", "USD"}}});
    std::vector<Promise> saves;
};

TEST_F(IAPControllerTest, SetsTheStoreUpWithEveryStoreRowAndRunsWaitingActionsOnce) {
    // Keeps the set-up unanswered, which makes the time between configuring and being ready
    // testable. Without it the store answers at once.
    store->holdSetUp(true);
    configure();
    EXPECT_EQ(store->definitions(),
              (std::vector<Platform::Store::ProductDefinition>{{"gems_small", Platform::Store::ProductKind::Consumable},
                                                               {"gems_yen", Platform::Store::ProductKind::Consumable},
                                                               {"vip", Platform::Store::ProductKind::Subscription},
                                                               {"unsold", Platform::Store::ProductKind::Consumable}}));
    int ran = 0;
    iap().registerOnInitialized([&] { ++ran; });
    EXPECT_FALSE(iap().IsInitialized());
    // An early purchase is dropped without leaving a purchase in progress, which would block later
    // ones.
    iap().BuyProductID("gems_small");
    EXPECT_TRUE(store->purchases().empty()) << "nothing is bought before the set-up";
    EXPECT_FALSE(iap().purchaseInProgress());

    store->answerSetUp();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(iap().IsInitialized());
    // Registered after the set-up, the action runs immediately. The count reaches 2 and not 3, so
    // the first action is not run again.
    iap().registerOnInitialized([&] { ++ran; });
    EXPECT_EQ(ran, 2);
    // Being initialized also depends on the network, so the answer can turn false again after a
    // finished set-up.
    Platform::Network::setInternetReachability(Platform::NetworkReachability::NotReachable);
    EXPECT_FALSE(iap().IsInitialized());
}

TEST_F(IAPControllerTest, ShownPrices) {
    struct Case {
        const char* productId;
        const char* unconfigured;
        const char* setUp;
    };
    const std::vector<Case> cases{
        {"gems_small", "$0.99", "$0.99"},
        {"gems_yen", "$1.10", "\xC2\xA5" "120"},  // the full-width yen sign shown as "¥"
        {"unsold", "$2.99", "$2.99"},            // not sold by the store: the row's cost
    };
    for (const Case& c : cases) EXPECT_EQ(iap().FetchProductLocalizedPrice(c.productId), c.unconfigured) << c.productId;
    store->holdSetUp(true);
    configure();
    for (const Case& c : cases) EXPECT_EQ(iap().FetchProductLocalizedPrice(c.productId), c.unconfigured) << c.productId;
    store->answerSetUp();
    for (const Case& c : cases) EXPECT_EQ(iap().FetchProductLocalizedPrice(c.productId), c.setUp) << c.productId;
}

TEST_F(IAPControllerTest, AVerifiedPurchaseIsDeliveredOnceAndFinishedOnlyAfterItsSave) {
    configure();
    iap().BuyProductID("gems_small");
    EXPECT_TRUE(iap().purchaseInProgress());
    EXPECT_EQ(store->dialog(), "gems_small");

    store->pay();
    // The purchase stops being in progress when the payment is answered, although its save is
    // still open.
    EXPECT_FALSE(iap().purchaseInProgress());
    EXPECT_EQ(deliveries(), 1);
    EXPECT_EQ(iap().deliveredTransactions(), Strings{"scripted-1"});
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(store->finished().empty()) << "not before the save completed";

    // A repeat while the save is on its way: nothing, not even a second save.
    store->repeatLast();
    EXPECT_EQ(deliveries(), 1);
    EXPECT_EQ(saves.size(), 1u);

    saveCompletes();
    // The same id that was noted on delivery is now finished, and nothing is left for the store to
    // report again.
    EXPECT_EQ(store->finished(), Strings{"scripted-1"});
    EXPECT_TRUE(store->unfinished().empty());
    EXPECT_FALSE(ConfirmationPopupUIPanel::instance()->pending());
}

// Each case starts from one purchase already delivered, saved and finished, then sends a further
// report. A known transaction is quietly finished again, while a bad receipt raises the popup,
// logs one error and stays unfinished.
TEST_F(IAPControllerTest, RepeatsRestoresAndBadReceiptsDeliverNothing) {
    struct Case {
        const char* name;
        std::function<void(ScriptedInAppStore&)> act;
        bool refused;
    };
    // The hc_pack receipt is refused because its row costs hard currency and is therefore no store
    // product, even though the row exists.
    const std::vector<Case> cases{
        {"repeat", [](ScriptedInAppStore& s) { s.repeatLast(); }, false},
        {"restore", [](ScriptedInAppStore&) { IAPController::instance().RestorePurchase(); }, false},
        {"foreign signature", [](ScriptedInAppStore& s) { s.forgeSignature("gems_small"); }, true},
        {"another product's receipt", [](ScriptedInAppStore& s) { s.forgeProduct("gems_small", "vip"); }, true},
        {"not a store row", [](ScriptedInAppStore& s) { s.forgeProduct("hc_pack", "hc_pack"); }, true},
        {"garbage", [](ScriptedInAppStore& s) { s.sendGarbage("gems_small"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IAPController::resetForTests();
        AnalyticsController::resetForTests();
        ConfirmationPopupUIPanel::resetForTests();
        // A new store numbers its transactions from the start, which is why each case can expect
        // scripted-1.
        store = std::make_shared<ScriptedInAppStore>(
            std::map<std::string, ScriptedInAppStore::Price>{{"gems_small", {"$0.99", "0.99", "USD"}},
                                                             {"vip", {"$4.99", "4.99", "USD"}}});
        configure();
        iap().BuyProductID("gems_small");
        store->pay();
        saveCompletes();
        ASSERT_EQ(deliveries(), 1);
        const std::size_t finished = store->finished().size();
        // Leaves only the entries of the act below, so exactly one error can be demanded of a
        // refusal.
        log.clear();

        c.act(*store);
        EXPECT_EQ(deliveries(), 1);
        EXPECT_EQ(iap().deliveredTransactions(), Strings{"scripted-1"});
        EXPECT_EQ(ConfirmationPopupUIPanel::instance()->pending(), c.refused);
        if (c.refused) {
            EXPECT_EQ(store->finished().size(), finished) << "a refused receipt is left to the store";
            ASSERT_EQ(log.errors().size(), 1u);
            EXPECT_NE(log.errors()[0].find("not delivered"), std::string::npos);
        } else {
            // No save is completed after the act, so a transaction whose save is already done is
            // finished without waiting for another.
            EXPECT_EQ(store->finished().size(), finished + 1) << "a delivered one is finished again";
        }
        for (const Platform::LogEntry& entry : log.entries()) {
            EXPECT_EQ(entry.message.find("Payload"), std::string::npos) << "receipts never reach a log";
            EXPECT_EQ(entry.message.find("purchaseTime"), std::string::npos);
        }
    }
}

// The noted id is lost together with the unsaved reward, so the second delivery is right: the
// player would otherwise have paid for nothing. The store object is kept across the reset, as a
// real store outlives the game.
TEST_F(IAPControllerTest, ARunStoppedBeforeTheSaveCompletedGetsThePurchaseOnceAtTheNextSetUp) {
    configure();
    iap().BuyProductID("vip");
    store->pay();
    EXPECT_EQ(deliveries(), 1);
    // The run ends here: the save never completes, the store keeps the transaction.
    IAPController::resetForTests();
    AnalyticsController::resetForTests();
    // Drops the open promise, so the first save can no longer complete.
    saves.clear();
    EXPECT_EQ(store->unfinished().size(), 1u);

    configure();
    // The analytics were reset too, so this 1 comes from the set-up alone, with no new buy or
    // payment.
    EXPECT_EQ(deliveries(), 1);
    EXPECT_EQ(iap().deliveredTransactions(), Strings{"scripted-1"});
    EXPECT_FALSE(iap().purchaseInProgress());
    saveCompletes();
    EXPECT_TRUE(store->unfinished().empty());

    configure();
    EXPECT_EQ(deliveries(), 1) << "a finished transaction does not come back";
}

// Unlike a stopped run, the controller is not reset here and still knows the id. The new report
// therefore asks for a second save but gives no second reward.
TEST_F(IAPControllerTest, AFailedSaveLeavesTheTransactionUnfinishedForTheNextReport) {
    configure();
    iap().BuyProductID("gems_small");
    store->pay();
    saves.back().reject("disk full");
    EXPECT_TRUE(store->finished().empty());
    // Re-reported at the next set-up of this run: saved again, then finished, never delivered twice.
    configure();
    EXPECT_EQ(deliveries(), 1);
    ASSERT_EQ(saves.size(), 2u);
    saveCompletes();
    EXPECT_EQ(store->finished(), Strings{"scripted-1"});
}

// Only an answer ends a purchase, so the unanswered one stays in progress. None of the three may
// ask for a save or show the popup.
TEST_F(IAPControllerTest, CancelledFailedAndUnansweredPurchasesDeliverNothing) {
    struct Case {
        const char* name;
        std::function<void(ScriptedInAppStore&)> answer;
        bool stillInProgress;
    };
    for (const Case& c : {Case{"cancel", [](ScriptedInAppStore& s) { s.cancel(); }, false},
                          Case{"fail", [](ScriptedInAppStore& s) { s.fail(); }, false},
                          Case{"no answer", [](ScriptedInAppStore&) {}, true}}) {
        SCOPED_TRACE(c.name);
        IAPController::resetForTests();
        configure();
        iap().BuyProductID("gems_small");
        c.answer(*store);
        EXPECT_EQ(iap().purchaseInProgress(), c.stillInProgress);
        EXPECT_EQ(deliveries(), 0);
        EXPECT_TRUE(saves.empty());
        EXPECT_FALSE(ConfirmationPopupUIPanel::instance()->pending());
        // Closes the purchase that the unanswered case leaves open in the store, which all cases
        // share.
        store->cancel();
    }
}

TEST_F(IAPControllerTest, DeliveredIdsSurviveAPlayerResetAndTheSave) {
    // The process id keeps test runs at the same time out of each other's folder. It is emptied
    // first in case an earlier run left files behind.
    const fs::path folder = fs::temp_directory_path() / ("iap-save-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    SaveLoadHandler::configure(folder, VersionCode(1, 4, 0));
    IAPController::registerSaveOwner();
    configure();
    iap().BuyProductID("gems_small");
    store->pay();
    saveCompletes();

    // Calls the save handler directly, because the fixture's own save only hands out promises and
    // writes no file. The request returns a future, and processing it is a separate step.
    const auto saved = SaveLoadHandler::requestSaveGame(false);
    SaveLoadHandler::ProcessSaveRequest();
    ASSERT_TRUE(settle(saved));
    // Resetting the player must keep the ids, or transactions the store still reports could be
    // delivered again.
    SaveLoadHandler::ResetLocalData();
    EXPECT_EQ(iap().deliveredTransactions(), Strings{"scripted-1"});

    IAPController::resetForTests();
    // The owner is registered again after the controller reset and before the load, so the loaded
    // ids have somewhere to go.
    IAPController::registerSaveOwner();
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(iap().deliveredTransactions(), Strings{"scripted-1"});
    // A restore after the restart delivers nothing.
    configure();
    iap().RestorePurchase();
    EXPECT_EQ(deliveries(), 1);

    // The handler's folder is shared by the whole process, so it is pointed elsewhere before this
    // one is deleted.
    SaveLoadHandler::configure(".", VersionCode(1, 4, 0));
    fs::remove_all(folder);
}

// Further purchases are refused and not queued, be it another product or the same one: after three
// calls the store has seen one.
TEST_F(IAPControllerTest, ASecondPurchaseWhileOneIsInProgressIsRefused) {
    configure();
    iap().BuyProductID("gems_small");
    iap().BuyProductID("vip");
    iap().BuyProductID("gems_small");
    EXPECT_EQ(store->purchases(), Strings{"gems_small"});
    EXPECT_EQ(store->dialog(), "gems_small");
    store->pay();
    EXPECT_EQ(deliveries(), 1);
    // The first one answered, the next may start.
    iap().BuyProductID("vip");
    // The first save is still open at this point, so the next purchase waits for the payment's
    // answer and not for the save.
    EXPECT_EQ(store->purchases(), (Strings{"gems_small", "vip"}));
}

// What decides is whether the player still holds the product, not just whether the id is known. A
// lost non-consumable is given back under its old transaction, while gems that were already
// delivered are not.
TEST_F(IAPControllerTest, ARestoreAfterAPlayerResetGivesBackALostLastingProductOnly) {
    IapInfo token = row("doubleinvasiontoken", IAPCostType::USD, "3.99", ProductType::NonConsumable);
    token.oneTimePurchase = true;
    token.rewardType = IAPRewardType::nonconsumable;
    IapInfoManager::instance()->add(std::make_shared<const IapInfo>(token));
    // The table is completed a second time because a row was added after the fixture had closed
    // it.
    IapInfoManager::instance()->onLoadComplete();
    store = std::make_shared<ScriptedInAppStore>(std::map<std::string, ScriptedInAppStore::Price>{
        {"gems_small", {"$0.99", "0.99", "USD"}}, {"doubleinvasiontoken", {"$3.99", "3.99", "USD"}}});
    auto& player = UserProfileController::instance();
    player.initialize();
    configure();
    for (const char* product : {"gems_small", "doubleinvasiontoken"}) {
        iap().BuyProductID(product);
        store->pay();
        saveCompletes();
    }
    // Taken by value before the reset, to be compared with the balance afterwards.
    const mpz_class hard = player.getCurrencyMoney(CurrencyType::Hard);
    EXPECT_EQ(player.GetIAPPurchasedTimes("doubleinvasiontoken"), 1);

    // Still held: a restore gives nothing.
    iap().RestorePurchase();
    EXPECT_EQ(player.GetIAPPurchasedTimes("doubleinvasiontoken"), 1);

    // The player reset: the profile emptied and made anew.
    player.resetUserProfile();
    player.initialize();
    const mpz_class afterReset = player.getCurrencyMoney(CurrencyType::Hard);
    iap().RestorePurchase();
    EXPECT_EQ(player.GetIAPPurchasedTimes("doubleinvasiontoken"), 1) << "the lasting product is back";
    EXPECT_EQ(player.getCurrencyMoney(CurrencyType::Hard), afterReset) << "a consumable is never given twice";
    EXPECT_EQ(deliveries(), 2) << "a restore is not counted as a purchase";
    EXPECT_EQ(iap().deliveredTransactions(), (Strings{"scripted-1", "scripted-2"}));
    // Giving the token back asks for a save of its own, completed here before the next restore
    // finds the token held and leaves the count at 1.
    saveCompletes();
    iap().RestorePurchase();
    EXPECT_EQ(player.GetIAPPurchasedTimes("doubleinvasiontoken"), 1);
    // Shows that the gems did raise the balance before the reset. Otherwise the unchanged balance
    // after the restore would prove nothing.
    EXPECT_GT(hard, afterReset);
}

// Over real HTTP: the stand-in's dialog, completions on the main thread.
TEST_F(IAPControllerTest, BuysOverTheStoreStandIn) {
    const fs::path folder = fs::temp_directory_path() / ("iap-stand-in-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // Replaces the fixture's promises, so transactions can be finished without the test stepping
    // in.
    shellGame().save = [] { return LumEngine::concurrent::Futures::success(LumEngine::Unit{}); };  // saves at once
    {
        Platform::Store::StoreStandIn standIn(
            folder, {{"gems_small", Platform::Store::ProductKind::Consumable, "$0.99", "0.99", "USD", "Gems", "Gems"}});
        // Completions are handed to the main thread's executor, so nothing arrives while the test
        // merely waits. Each step is therefore followed by runUntil.
        auto http = std::make_shared<Platform::Store::HttpInAppStore>(
            standIn.host(),
            [](std::function<void()> call) { LumHost::MainThreadExecutor::instance()->submit(std::move(call)); },
            Platform::Store::HttpInAppStore::Options{std::chrono::milliseconds(2000), std::chrono::milliseconds(10)});
        iap().configure(http, standIn.publicKeyPem());
        ASSERT_TRUE(runUntil([] { return IAPController::instance().IsInitialized(); }));
        iap().BuyProductID("gems_small");
        ASSERT_TRUE(runUntil([&] { return standIn.dialog().has_value(); }));
        standIn.pay();
        ASSERT_TRUE(runUntil([&] { return !iap().purchaseInProgress() && standIn.unfinished().empty(); }));
        EXPECT_EQ(deliveries(), 1);

        standIn.repeatLast();
        standIn.forgeSignature("gems_small");
        // The popup can only belong to the forged receipt, as a repeated transaction raises none.
        ASSERT_TRUE(runUntil([] { return ConfirmationPopupUIPanel::instance()->pending(); }));
        // Gives a late or wrong delivery some frames to show up before the count is checked.
        frames(20);
        EXPECT_EQ(deliveries(), 1);
        IAPController::resetForTests();
    }
    fs::remove_all(folder);
}

}  // namespace
