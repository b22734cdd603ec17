#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/HttpInAppStore.h"
#include "platform/store/ReceiptSigner.h"
#include "platform/store/StoreStandIn.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform::Store;
using Json = nlohmann::json;

// The yen text is split before 120 because a hex escape takes in every hex digit after it; joined,
// the digits would become part of the escape.
const std::vector<Product> kCatalogue{
    {"gems_small", ProductKind::Consumable, "$0.99", "0.99", "USD", "Small gems", "A few gems"},
    {"gems_yen", ProductKind::Consumable, "\xEF\xBF\xA5" "120", "120", "JPY", "Yen gems", "Gems in yen"},
    {"vip", ProductKind::Subscription, "$4.99", "4.99", "USD", "VIP", "A month"},
};
// The client asks for four products while the catalogue has three, so the set-up and purchase of
// an unsold one can be tested.
const std::vector<ProductDefinition> kDefinitions{
    {"gems_small", ProductKind::Consumable}, {"gems_yen", ProductKind::Consumable},
    {"vip", ProductKind::Subscription}, {"not_sold", ProductKind::Consumable}};

// What the listener heard, in order, once the main thread took it.
struct Heard {
    // Empty until set-up succeeds, which keeps "no answer yet" apart from "answered with no
    // products". The tests wait on this before they purchase.
    std::optional<std::vector<Product>> products;
    // Set instead of products when set-up fails.
    std::optional<FailureReason> setUpFailure;
    // Grows with each delivery, so a transaction delivered again appears again.
    std::vector<Transaction> completed;
    // Product id and reason of each failed purchase.
    std::vector<std::pair<std::string, FailureReason>> failed;
};

// The signed data and signature inside a receipt.
std::pair<std::string, std::string> signedParts(const std::string& receipt) {
    // The receipt is JSON whose "Payload" is a string that holds JSON again, hence the two parses.
    // The inner "json" is returned as the exact text, since the signature covers those bytes and
    // writing the parsed object out anew could change them.
    const Json payload = Json::parse(Json::parse(receipt).at("Payload").get<std::string>());
    return {payload.at("json").get<std::string>(), payload.at("signature").get<std::string>()};
}

class StoreStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("store-stand-in-" + std::string(info->name()) + "-" +
                                               std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, as an old key or
        // transaction would change the results.
        fs::remove_all(folder_);
        startStore();
    }
    void TearDown() override {
        // The client goes first because its post function uses mutex_ and posted_. Both are
        // declared after client_ and would be destroyed before it if this were left to the
        // destructor. The folder goes last, when no store uses it any more.
        client_.reset();
        store_.reset();
        fs::remove_all(folder_);
    }

    // Opens whatever the folder already holds. For a restart, reset store_ first: the assignment
    // alone would build the new store while the old one still exists.
    void startStore() { store_ = std::make_unique<StoreStandIn>(folder_, kCatalogue); }
    // A fresh client, set up: what a restarted game does.
    void startClient() {
        // The old client ends before heard_ is emptied, so the new client starts with a blank
        // record and anything found there afterwards counts as its own.
        client_.reset();
        heard_ = Heard{};
        client_ = std::make_unique<HttpInAppStore>(
            store_->host(),
            [this](std::function<void()> call) {
                // Guards the queue, which the client may fill from a thread other than the test's.
                const std::scoped_lock lock(mutex_);
                posted_.push_back(std::move(call));
            },
            HttpInAppStore::Options{std::chrono::milliseconds(2000), std::chrono::milliseconds(10)});
        StoreListener listener;
        listener.setUp = [this](std::vector<Product> products) { heard_.products = std::move(products); };
        listener.setUpFailed = [this](FailureReason reason) { heard_.setUpFailure = reason; };
        listener.completed = [this](Transaction t) { heard_.completed.push_back(std::move(t)); };
        listener.failed = [this](std::string id, FailureReason reason) { heard_.failed.emplace_back(id, reason); };
        // Only starts the set-up. The outcome reaches heard_ once drainUntil runs the posted call,
        // so callers have to wait for products or setUpFailure.
        client_->initialize(kDefinitions, std::move(listener));
    }

    // Runs what the store posted, as the main thread's queue would, until done() or 15 s.
    template <class P>
    bool drainUntil(P done) {
        // The steady clock keeps the limit true even if the system time is changed during the
        // test.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < end) {
            std::deque<std::function<void()>> calls;
            {
                // Takes the whole queue under the lock and runs it after release. A call that
                // posts another one would otherwise lock the same mutex twice. Such later calls
                // wait for the next round.
                const std::scoped_lock lock(mutex_);
                calls.swap(posted_);
            }
            for (auto& call : calls) call();
            // Tested after the batch has run, so a condition that is true from the start still
            // gets one batch executed. The tests use drainUntil([] { return true; }) for exactly
            // that.
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    bool waitForDialog() {
        // Asks the store itself, while the queue keeps being drained so the client can go on
        // working.
        return drainUntil([this] { return store_->dialog().has_value(); });
    }
    Transaction buyAndPay(const std::string& productId) {
        // Remembers the count so that transactions delivered earlier are not taken for this
        // purchase: with 2 before, it waits for a third.
        const std::size_t before = heard_.completed.size();
        client_->purchase(productId);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this
        // function has to return a Transaction.
        EXPECT_TRUE(waitForDialog());
        EXPECT_TRUE(store_->pay());
        EXPECT_TRUE(drainUntil([&] { return heard_.completed.size() > before; }));
        return heard_.completed.back();
    }

    fs::path folder_;
    std::unique_ptr<StoreStandIn> store_;
    std::unique_ptr<HttpInAppStore> client_;
    // Guards posted_ alone; heard_ is written by calls that run inside drainUntil.
    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
    Heard heard_;
};

TEST_F(StoreStandInTest, KeyIsMadeOnceKeptOwnerOnlyInItsFolderAndSignsVerifiably) {
    const std::string key = store_->publicKeyPem();
    EXPECT_NE(key.find("-----BEGIN PUBLIC KEY-----"), std::string::npos);
    const fs::perms perms = fs::status(folder_ / ReceiptSigner::kKeyFileName).permissions();
    // No permission bit for group or others may be set on the key file.
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    // Ends the first store before the second opens the same folder, so an equal key below must
    // come from the file.
    store_.reset();
    startStore();
    EXPECT_EQ(store_->publicKeyPem(), key);

    const ReceiptSigner other = ReceiptSigner::generate();
    EXPECT_NE(other.publicKeyPem(), key);
    // Opens the store's own key from the folder. That its signatures verify against the store's
    // public key shows both use the same pair.
    const ReceiptSigner kept = ReceiptSigner::openOrCreate(folder_);
    const std::string signature = kept.sign("data");
    EXPECT_TRUE(verifySignature(key, "data", signature));
    // One changed letter in the data must be enough to fail the check.
    EXPECT_FALSE(verifySignature(key, "datA", signature));
    EXPECT_FALSE(verifySignature(other.publicKeyPem(), "data", signature));
    // A malformed signature or key has to yield false and not an exception, so a caller can treat
    // it like any wrong signature.
    EXPECT_FALSE(verifySignature(key, "data", "not base64!"));
    EXPECT_FALSE(verifySignature("not a key", "data", signature));
}

TEST_F(StoreStandInTest, SetUpSellsItsCatalogueWithPriceTextsAndCurrencyCodes) {
    startClient();
    ASSERT_TRUE(drainUntil([this] { return heard_.products.has_value(); }));
    // Four products were asked for; the unsold one is left out and does not make the set-up fail.
    ASSERT_EQ(heard_.products->size(), 3u);  // "not_sold" is not in the catalogue
    EXPECT_EQ((*heard_.products)[0], kCatalogue[0]);
    EXPECT_EQ((*heard_.products)[1].isoCurrencyCode, "JPY");
    EXPECT_EQ((*heard_.products)[1].priceText, "\xEF\xBF\xA5" "120");
    EXPECT_EQ((*heard_.products)[2].kind, ProductKind::Subscription);
}

TEST_F(StoreStandInTest, TheDialogWaitsForItsAnswer) {
    struct Case {
        const char* answer;
        // Empty means the purchase is expected to complete.
        std::optional<FailureReason> failure;
    };
    // All three answers run against one store, each with a fresh client, so every round must leave
    // the store without unfinished transactions.
    for (const Case& c : {Case{"pay", std::nullopt}, Case{"cancel", FailureReason::Cancelled},
                          Case{"fail", FailureReason::Failed}}) {
        SCOPED_TRACE(c.answer);
        startClient();
        ASSERT_TRUE(drainUntil([this] { return heard_.products.has_value(); }));
        // Answering returns false when there is nothing to answer.
        EXPECT_FALSE(store_->pay()) << "no dialog open yet";
        client_->purchase("gems_small");
        ASSERT_TRUE(waitForDialog());
        EXPECT_EQ(store_->dialog(), "gems_small");
        // Unanswered, nothing happens.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Runs one batch, so anything posted during the pause would now show up in heard_.
        drainUntil([] { return true; });
        EXPECT_TRUE(heard_.completed.empty() && heard_.failed.empty());

        const std::string answer = c.answer;
        EXPECT_TRUE(answer == "pay" ? store_->pay() : answer == "cancel" ? store_->cancel() : store_->fail());
        // The dialog closes with the answer itself, before the client has heard the outcome.
        EXPECT_FALSE(store_->dialog());
        ASSERT_TRUE(drainUntil([this] { return !heard_.completed.empty() || !heard_.failed.empty(); }));
        if (c.failure) {
            ASSERT_EQ(heard_.failed.size(), 1u);
            // The failure names the product as well as the reason, and no transaction may
            // accompany it.
            EXPECT_EQ(heard_.failed[0], std::pair(std::string("gems_small"), *c.failure));
            EXPECT_TRUE(heard_.completed.empty());
        } else {
            ASSERT_EQ(heard_.completed.size(), 1u);
            const Transaction& paid = heard_.completed[0];
            EXPECT_EQ(paid.productId, "gems_small");
            const auto [data, signature] = signedParts(paid.receipt);
            // The signature covers the receipt's inner text. That text must also name the same
            // product and transaction as the Transaction around it, which the next two checks
            // compare.
            EXPECT_TRUE(verifySignature(store_->publicKeyPem(), data, signature));
            EXPECT_EQ(Json::parse(data).at("productId"), "gems_small");
            EXPECT_EQ(Json::parse(data).at("transactionId"), paid.transactionId);
            // Finished, so the next round's set-up reports nothing.
            client_->finishTransaction(paid.transactionId);
            // The store learns of the finish through the client, so its own list is awaited. Going
            // on too early would let the next client receive this transaction again.
            ASSERT_TRUE(drainUntil([this] { return store_->unfinished().empty(); }));
        }
    }
}

TEST_F(StoreStandInTest, AnUnknownProductFailsAtOnce) {
    startClient();
    ASSERT_TRUE(drainUntil([this] { return heard_.products.has_value(); }));
    // The client was given this id among its definitions, yet the store does not sell it. The
    // purchase must fail without a dialog, since no one could answer for a product that is not
    // offered.
    client_->purchase("not_sold");
    ASSERT_TRUE(drainUntil([this] { return !heard_.failed.empty(); }));
    EXPECT_EQ(heard_.failed[0].second, FailureReason::UnknownProduct);
    EXPECT_FALSE(store_->dialog());
}

TEST_F(StoreStandInTest, UnfinishedTransactionsComeBackAtEverySetUpAlsoAfterARestartUntilFinished) {
    startClient();
    ASSERT_TRUE(drainUntil([this] { return heard_.products.has_value(); }));
    const Transaction paid = buyAndPay("vip");

    // Stands for a game that ended after paying but before finishing. The new client starts with
    // an empty record, so the transaction seen next was delivered by its own set-up.
    startClient();
    ASSERT_TRUE(drainUntil([this] { return !heard_.completed.empty(); }));
    EXPECT_EQ(heard_.completed, std::vector{paid});

    // A restart of the store on the same folder keeps it.
    client_.reset();
    store_.reset();
    startStore();
    // Read before any client connects, so the list can only come from the folder.
    EXPECT_EQ(store_->unfinished(), std::vector{paid});
    startClient();
    ASSERT_TRUE(drainUntil([this] { return !heard_.completed.empty(); }));
    EXPECT_EQ(heard_.completed, std::vector{paid});

    // Only this ends the redelivery; paying or receiving the transaction does not.
    client_->finishTransaction(paid.transactionId);
    ASSERT_TRUE(drainUntil([this] { return store_->unfinished().empty(); }));
    client_.reset();
    store_.reset();
    startStore();
    startClient();
    ASSERT_TRUE(drainUntil([this] { return heard_.products.has_value(); }));
    // Nothing can be awaited when the expected result is silence, so a late delivery gets 50 ms to
    // arrive and one batch to be run.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    drainUntil([] { return true; });
    EXPECT_TRUE(heard_.completed.empty());

    std::vector<std::string> paths;
    // The list belongs to the store started last. Its one entry shows that a set-up with nothing
    // unfinished leads to no further call.
    for (const StoreStandIn::Request& request : store_->requests()) paths.push_back(request.path);
    EXPECT_EQ(paths, std::vector<std::string>{"/store/setUp"});
}

TEST_F(StoreStandInTest, RepeatRestoreAndForgeHooks) {
    startClient();
    ASSERT_TRUE(drainUntil([this] { return heard_.products.has_value(); }));
    const Transaction paid = buyAndPay("gems_small");

    // Sends the same transaction once more. Both copies are equal, so a receiver can recognise the
    // repeat by its transaction id.
    ASSERT_TRUE(store_->repeatLast());
    ASSERT_TRUE(drainUntil([this] { return heard_.completed.size() == 2; }));
    EXPECT_EQ(heard_.completed[1], paid);

    // Restoring delivers the unfinished purchase again, which makes the third entry for a single
    // payment.
    client_->restore();
    ASSERT_TRUE(drainUntil([this] { return heard_.completed.size() == 3; }));
    EXPECT_EQ(heard_.completed[2], paid);

    // Two different forgeries follow, at index 3 and 4: one whose signature does not match, and
    // one that is correctly signed but for another product.
    store_->forgeSignature("gems_small");
    store_->forgeProduct("gems_small", "vip");
    ASSERT_TRUE(drainUntil([this] { return heard_.completed.size() == 5; }));
    const auto [badData, badSignature] = signedParts(heard_.completed[3].receipt);
    EXPECT_FALSE(verifySignature(store_->publicKeyPem(), badData, badSignature));
    const auto [otherData, otherSignature] = signedParts(heard_.completed[4].receipt);
    // This receipt passes the signature check although the transaction says "gems_small" and the
    // signed data says "vip". A valid signature alone is thus no proof of purchase; the product
    // ids must be compared too.
    EXPECT_TRUE(verifySignature(store_->publicKeyPem(), otherData, otherSignature));
    EXPECT_EQ(heard_.completed[4].productId, "gems_small");
    EXPECT_EQ(Json::parse(otherData).at("productId"), "vip");
    // Forgeries are no transactions of the store.
    EXPECT_EQ(store_->unfinished(), std::vector{paid});
}

TEST_F(StoreStandInTest, NoAnswerOrGarbageFailsTheCallAndLosesNothing) {
    struct Case {
        const char* name;
        // Switches one kind of failure on or off in the running store.
        std::function<void(StoreStandIn&, bool)> set;
    };
    const std::vector<Case> cases{
        {"silent", [](StoreStandIn& s, bool on) { s.setSilent(on); }},
        {"garbage", [](StoreStandIn& s, bool on) { s.setGarbage(on); }},
        {"down", [](StoreStandIn& s, bool on) { s.setDown(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switched on before the client starts, so its very first call, the set-up, already meets
        // the failure.
        c.set(*store_, true);
        startClient();
        ASSERT_TRUE(drainUntil([this] { return heard_.setUpFailure.has_value(); }));
        EXPECT_EQ(*heard_.setUpFailure, FailureReason::Unavailable);
        EXPECT_FALSE(heard_.products);

        c.set(*store_, false);
        // A failed set-up is followed by a new client here; the fresh one has to succeed as soon
        // as the store answers again.
        startClient();
        ASSERT_TRUE(drainUntil([this] { return heard_.products.has_value(); }));
        client_->purchase("gems_small");
        ASSERT_TRUE(waitForDialog());
        // The store stops answering while its dialog is open: the purchase fails...
        c.set(*store_, true);
        // The client has to give up by itself, as the dialog stays unanswered at this point.
        ASSERT_TRUE(drainUntil([this] { return !heard_.failed.empty(); }));
        EXPECT_EQ(heard_.failed[0], std::pair(std::string("gems_small"), FailureReason::Unavailable));
        // ...but what is paid meanwhile comes at the next set-up.
        EXPECT_TRUE(store_->pay());
        // pay() is a direct call on the store object, so it works although the client gets no
        // answers. The failed purchase and the paid transaction therefore exist side by side until
        // this next set-up.
        c.set(*store_, false);
        startClient();
        ASSERT_TRUE(drainUntil([this] { return !heard_.completed.empty(); }));
        EXPECT_EQ(heard_.completed.back().productId, "gems_small");
        client_->finishTransaction(heard_.completed.back().transactionId);
        // Leaves nothing unfinished, as the next case uses the same store and would otherwise
        // receive this transaction at set-up.
        ASSERT_TRUE(drainUntil([this] { return store_->unfinished().empty(); }));
    }
}

}  // namespace
