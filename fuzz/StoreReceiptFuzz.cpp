// Fuzz target for what the store hands the game. The input is a text, up to
// its first NUL byte, then a script of store events.
// The text: a receipt as the purchase controller takes it apart and checks
// its signature, and the store's answers as its client reads products and
// transactions from them; any bytes are either read or refused, nothing
// throws, nothing is trusted that the key did not sign.
// The script: purchases, repeats, restores, forgeries, the text as a receipt
// (as it stands, or as purchase data the store's key signed), saves that
// complete or fail and restarts, played through a scripted store into the
// purchase controller. A completion is delivered exactly when its receipt
// was signed by the store's key for its product and transaction, the
// product is a store row and the transaction was never delivered; a
// transaction is finished only when it was delivered.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/ui/element/PopupUIStack.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/shop/IAPController.h"
#include "game/services/shop/StoreReceipt.h"
#include "game/shell/data/rows/IapInfo.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/Engine.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/PublisherAnalytics.h"
#include "platform/store/ReceiptSigner.h"
#include "platform/store/ScriptedInAppStore.h"
#include "platform/store/StoreProtocol.h"

namespace {

using namespace Brask::Quarvel;
using Platform::Store::ScriptedInAppStore;
using Platform::Store::Transaction;
using SavePromise = LumEngine::concurrent::Promise<LumEngine::Unit>;

// Two products the store sells, a store row it does not sell, a row paid in
// gems and an id with no row.
constexpr std::array<std::string_view, 5> kProducts{"gems", "vip", "unsold", "gem_pack", "nothing"};
constexpr std::size_t kStoreRows = 3;
constexpr std::int32_t kGemsPerPurchase = 100;
// Signing is slow: a bound on the steps keeps an input fast.
constexpr int kMaxSteps = 16;
constexpr std::int64_t kPurchaseTimeMs = 1'700'000'000'000;

void readStoreText(const std::string& text, const std::string& publicKeyPem) {
    if (const auto purchase = readStoreReceipt(text)) {
        if (Platform::Store::verifySignature(publicKeyPem, purchase->data, purchase->signature)) std::abort();
    }
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object()) return;
    for (const char* list : {"products", "unfinished", "transactions", "events"}) {
        const auto member = answer.find(list);
        if (member == answer.end() || !member->is_array()) continue;
        for (const nlohmann::json& entry : *member) {
            (void)Platform::Store::protocol::productFrom(entry);
            (void)Platform::Store::protocol::transactionFrom(entry);
        }
    }
}

IapInfo storeRow(std::string_view productId, IAPCostType cost, ProductType type) {
    IapInfo row;
    row.productId = std::string(productId);
    row.productType = type;
    row.costType = cost;
    row.cost = "1";
    row.amount = kGemsPerPurchase;
    row.rewardType = IAPRewardType::hardcurrency;
    return row;
}

// What a receipt the store's key signed names.
struct Names {
    std::string productId;
    std::string transactionId;

    friend bool operator==(const Names&, const Names&) = default;
};

std::optional<Names> namesIn(const std::string& data) {
    const nlohmann::json purchase = nlohmann::json::parse(data, nullptr, false);
    if (!purchase.is_object()) return std::nullopt;
    const auto product = purchase.find("productId");
    const auto transaction = purchase.find("transactionId");
    if (product == purchase.end() || transaction == purchase.end() || !product->is_string() ||
        !transaction->is_string())
        return std::nullopt;
    return Names{product->get<std::string>(), transaction->get<std::string>()};
}

// The run's own account of the purchases, beside the controller's.
struct Ledger {
    // Every receipt the store's key signed, with what it names.
    std::map<std::string, Names> signedReceipts;
    // The product the receipt of the next completion is signed for, when the
    // store signs it itself (a purchase, a receipt of another product).
    std::optional<std::string> signingFor;
    std::set<std::string> delivered;
};

bool deliverable(const Ledger& ledger, const Transaction& transaction) {
    const auto signedFor = ledger.signedReceipts.find(transaction.receipt);
    if (signedFor == ledger.signedReceipts.end() ||
        signedFor->second != Names{transaction.productId, transaction.transactionId})
        return false;
    const auto storeRows = std::span(kProducts).first(kStoreRows);
    return std::ranges::find(storeRows, transaction.productId) != storeRows.end() &&
           !ledger.delivered.contains(transaction.transactionId);
}

// The scripted store as the controller sees it, with every completion
// checked against the ledger as it is handled.
class CheckedStore final : public Platform::Store::InAppStore {
public:
    CheckedStore(std::shared_ptr<ScriptedInAppStore> store, Ledger& ledger)
        : store_(std::move(store)), ledger_(ledger) {}

    void initialize(std::vector<Platform::Store::ProductDefinition> products,
                    Platform::Store::StoreListener listener) override {
        listener.completed = [this, completed = std::move(listener.completed)](Transaction transaction) {
            if (ledger_.signingFor)
                ledger_.signedReceipts.emplace(transaction.receipt,
                                               Names{*ledger_.signingFor, transaction.transactionId});
            const bool due = deliverable(ledger_, transaction);
            const std::size_t before = IAPController::instance().deliveredTransactions().size();
            const mpz_class gems = UserProfileController::instance().getHardCurrencyMoney();
            completed(transaction);
            const std::vector<std::string>& delivered = IAPController::instance().deliveredTransactions();
            if (delivered.size() != before + (due ? 1 : 0)) std::abort();
            if (UserProfileController::instance().getHardCurrencyMoney() != gems + (due ? kGemsPerPurchase : 0))
                std::abort();
            if (due) {
                if (delivered.back() != transaction.transactionId) std::abort();
                ledger_.delivered.insert(transaction.transactionId);
            }
        };
        store_->initialize(std::move(products), std::move(listener));
    }
    void purchase(const std::string& productId) override { store_->purchase(productId); }
    void finishTransaction(const std::string& transactionId) override {
        if (!ledger_.delivered.contains(transactionId)) std::abort();
        store_->finishTransaction(transactionId);
    }
    void restore() override { store_->restore(); }

private:
    std::shared_ptr<ScriptedInAppStore> store_;
    Ledger& ledger_;
};

// The script's bytes in order; past the end every byte reads as 0.
class Script {
public:
    explicit Script(std::string_view bytes) : bytes_(bytes) {}
    [[nodiscard]] bool done() const { return at_ >= bytes_.size(); }
    std::uint8_t next() { return done() ? 0 : static_cast<std::uint8_t>(bytes_[at_++]); }
    std::string product() { return std::string(kProducts[next() % kProducts.size()]); }
    // Ids the store gives its own purchases, so that a written receipt can repeat one.
    std::string transactionId() { return "scripted-" + std::to_string(1 + next() % 4); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

struct Setup {
    Setup() {
        // Refusals are logged: millions of them would drown the fuzzer's own output.
        engine.log().setConsoleEcho(false);
        LumHost::scheduler::installSchedulerFactory();
        IapInfoManager::resetForTests();
        for (const IapInfo& row : {storeRow(kProducts[0], IAPCostType::USD, ProductType::Consumable),
                                   storeRow(kProducts[1], IAPCostType::USD, ProductType::Subscription),
                                   storeRow(kProducts[2], IAPCostType::USD, ProductType::Consumable),
                                   storeRow(kProducts[3], IAPCostType::HardCurrency, ProductType::Consumable)})
            IapInfoManager::instance()->add(std::make_shared<const IapInfo>(row));
        IapInfoManager::instance()->onLoadComplete();
        UserProfileController::instance().currencyMap->add(static_cast<std::int32_t>(CurrencyType::Hard), 0);
        // One for the whole run: each one made leaves a scene object of its own in the scene.
        (void)AnalyticsController::instance();
        // The scripted store's keys, made now rather than by the first input that signs.
        ScriptedInAppStore keys({});
        (void)keys.publicKeyPem();
        keys.forgeSignature("");
        // Saves complete or fail when the script says so.
        GameForShell::instance().save = [this] {
            saves.emplace_back();
            return saves.back().future();
        };
    }

    Platform::Engine engine;
    // Made once per process: no key is kept in the repository.
    Platform::Store::ReceiptSigner signer = Platform::Store::ReceiptSigner::generate();
    std::deque<SavePromise> saves;
};

Setup& setup() {
    static LumEngine::NoDestructor<Setup> instance;
    return *instance;
}

void step(Script& script, ScriptedInAppStore& store, const std::shared_ptr<CheckedStore>& checked, Ledger& ledger,
          const std::string& text) {
    Setup& state = setup();
    IAPController& controller = IAPController::instance();
    const auto signedByStore = [&](std::string product, auto act) {
        ledger.signingFor = std::move(product);
        act();
        ledger.signingFor.reset();
    };
    const auto report = [&](std::string productId, std::string transactionId, std::string receipt) {
        store.report(Transaction{std::move(productId), std::move(transactionId), std::move(receipt)});
    };
    const auto reportSigned = [&](std::string productId, const std::string& transactionId, const std::string& data) {
        std::string receipt;
        try {
            receipt = Platform::Store::assembleReceipt(transactionId, data, store.sign(data));
        } catch (const nlohmann::json::exception&) {
            return;  // a receipt is JSON text: data that is not UTF-8 makes none
        }
        if (const std::optional<Names> names = namesIn(data)) ledger.signedReceipts.emplace(receipt, *names);
        report(std::move(productId), transactionId, receipt);
    };
    switch (script.next() % 13) {
        case 0: {
            const std::string product = script.product();
            controller.BuyProductID(product);
            signedByStore(product, [&] { store.pay(); });
            break;
        }
        case 1: store.repeatLast(); break;
        case 2: controller.RestorePurchase(); break;
        case 3: store.forgeSignature(script.product()); break;
        case 4: {
            const std::string product = script.product();
            const std::string signedProduct = script.product();
            signedByStore(signedProduct, [&] { store.forgeProduct(product, signedProduct); });
            break;
        }
        case 5: store.sendGarbage(script.product()); break;
        case 6: {
            const std::string product = script.product();
            report(product, script.transactionId(), text);
            break;
        }
        case 7: {
            const std::string product = script.product();
            reportSigned(product, script.transactionId(), text);
            break;
        }
        case 8: {
            const std::string product = script.product();
            const std::string signedProduct = script.product();
            const std::string id = script.transactionId();
            reportSigned(product, id, Platform::Store::purchaseData(signedProduct, id, kPurchaseTimeMs));
            break;
        }
        case 9:
        case 10:
            if (!state.saves.empty()) {
                const SavePromise save = state.saves.front();
                state.saves.pop_front();
                if (script.next() % 2 == 0) {
                    save.resolve();
                } else {
                    save.reject("the disk is full");
                }
            }
            break;
        // A restart: the store reports every unfinished transaction again.
        case 11: controller.configure(checked, store.publicKeyPem()); break;
        default:
            controller.BuyProductID(script.product());
            store.cancel();
            break;
    }
}

// What a script leaves behind, dropped at its end, so that nothing piles up across inputs.
void forgetPurchases() {
    IAPController::resetForTests();
    // A refusal's message stays open on the popup stack, which would keep every run's popup.
    LumHost::UI::PopupUIStack::resetForTests();
    ConfirmationPopupUIPanel::resetForTests();
    ConfirmReceiveInventoryPopupUIPanel::resetForTests();
    Platform::Sdk::PublisherAnalytics::resetForTests();
    Platform::Sdk::AttributionSdk::resetForTests();
    setup().saves.clear();
    // The popups' scene objects go at the end of a frame.
    setup().engine.runFrames(1);
}

void playScript(std::string_view bytes, const std::string& text) {
    Ledger ledger;
    const auto store = std::make_shared<ScriptedInAppStore>(std::map<std::string, ScriptedInAppStore::Price>{
        {"gems", {"$0.99", "0.99", "USD"}}, {"vip", {"$4.99", "4.99", "USD"}}, {"gem_pack", {"$9", "9", "USD"}}});
    const auto checked = std::make_shared<CheckedStore>(store, ledger);
    IAPController::instance().configure(checked, store->publicKeyPem());
    Script script(bytes);
    for (int steps = 0; steps < kMaxSteps && !script.done(); ++steps) step(script, *store, checked, ledger, text);
    forgetPurchases();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = input.find('\0');
    const std::string text(input.substr(0, end));
    readStoreText(text, setup().signer.publicKeyPem());
    if (end != std::string_view::npos) playScript(input.substr(end + 1), text);
    return 0;
}
