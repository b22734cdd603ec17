#include "app/StoreWiring.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "framework/host/thread/MainThreadExecutor.h"
#include "game/services/shop/IAPController.h"
#include "game/shell/data/rows/IapInfo.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/GameForShell.h"
#include "platform/store/HttpInAppStore.h"

namespace Tolvenar {

namespace {

using Brask::Quarvel::IAPController;

// The live wiring's stand-in folder and store; none without `--store`.
struct Live {
    std::optional<std::filesystem::path> folder;
    std::unique_ptr<Platform::Store::StoreStandIn>* standIn = nullptr;
    std::shared_ptr<Platform::Store::HttpInAppStore> client;
};
Live& live() {
    static Live state;
    return state;
}

// The product answering in yen, so the shown price's yen rule shows.
constexpr const char* kYenProduct = "hardcurrency_large";

// What the stand-in sells: every store row at its table price in dollars, one in yen.
std::vector<Platform::Store::Product> catalogue() {
    std::vector<Platform::Store::Product> products;
    const auto& lookup = Brask::Quarvel::IapInfoManager::instance()->lookup();
    if (!lookup.contains(Brask::Quarvel::IAPCostType::USD)) return products;
    for (const auto& row : lookup[Brask::Quarvel::IAPCostType::USD]) {
        Platform::Store::Product product{row->productId, static_cast<Platform::Store::ProductKind>(row->productType),
                                         "$" + row->cost, row->cost, "USD", row->productId, row->productId};
        if (row->productId == kYenProduct) {
            product.priceText = "\xEF\xBF\xA5" "2,980";
            product.price = "2980";
            product.isoCurrencyCode = "JPY";
        }
        products.push_back(std::move(product));
    }
    return products;
}

// A purchase the game has started reaches the stand-in within a moment of real time.
void awaitDialog(const Platform::Store::StoreStandIn& standIn) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (IAPController::instance().purchaseInProgress() && !standIn.dialog() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

void StoreWiring::install() {
    Brask::Quarvel::GameForShell::instance().purchaseInProgress = [] {
        return IAPController::instance().purchaseInProgress();
    };
}

StoreWiring::StoreWiring(std::optional<std::filesystem::path> standInFolder) {
    live() = Live{std::move(standInFolder), &standIn_, nullptr};
    IAPController::registerSaveOwner();
}

StoreWiring::~StoreWiring() {
    live() = Live{};
    // A session is one run of the game: the next starts with a new controller,
    // knowing only its save. Its store client stops before the server it talks to.
    IAPController::resetForTests();
    standIn_.reset();
    Brask::Quarvel::GameForShell::instance().purchaseInProgress = nullptr;
}

void StoreWiring::afterLoad() {
    Live& state = live();
    if (!state.folder || state.standIn == nullptr) return;
    std::unique_ptr<Platform::Store::StoreStandIn>& standIn = *state.standIn;
    if (!standIn) standIn = std::make_unique<Platform::Store::StoreStandIn>(*state.folder, catalogue());
    if (!state.client) {
        state.client = std::make_shared<Platform::Store::HttpInAppStore>(
            standIn->host(),
            [](std::function<void()> call) {
                if (const auto executor = LumHost::MainThreadExecutor::sharedExecutor()) executor->submit(std::move(call));
            },
            Platform::Store::HttpInAppStore::Options{std::chrono::milliseconds(2000), std::chrono::milliseconds(2)});
    }
    // The settings' key stands for the store's own; the stand-in's is the one its receipts verify with.
    IAPController::instance().configure(state.client, standIn->publicKeyPem());
}

std::string StoreWiring::answer(const std::string& word) {
    if (word != "pay" && word != "cancel" && word != "fail")
        return fmt::format("bad command \"store {}\"; store pay | store cancel | store fail\n", word);
    if (!standIn_) return "the game runs without a store (start it with --store)\n";
    awaitDialog(*standIn_);
    const bool answered = word == "pay" ? standIn_->pay() : word == "cancel" ? standIn_->cancel() : standIn_->fail();
    if (!answered) return "no store dialog is open\n";
    return {};
}

std::optional<std::string> StoreWiring::dialogLine() const {
    if (!standIn_) return std::nullopt;
    awaitDialog(*standIn_);
    const std::optional<std::string> productId = standIn_->dialog();
    if (!productId) return std::nullopt;
    return fmt::format("{} {} (pay, cancel or fail)", *productId,
                       IAPController::instance().FetchProductLocalizedPrice(*productId));
}

}  // namespace Tolvenar
