#include "game/services/shop/IAPController.h"

#include <optional>

#include "game/shell/data/rows/IapInfo.h"

namespace Brask::Quarvel {

// Stand-in until the store lands: never set up.
struct IAPController::State {};

namespace {
std::optional<IAPController>& slot() {
    static std::optional<IAPController> controller;
    return controller;
}
}  // namespace

IAPController& IAPController::instance() {
    if (!slot()) slot().emplace();
    return *slot();
}

void IAPController::resetForTests() { slot().reset(); }

IAPController::IAPController() : state_(std::make_unique<State>()) {}
IAPController::~IAPController() = default;

bool IAPController::IsInitialized() const { return false; }
void IAPController::registerOnInitialized(std::function<void()>) {}
void IAPController::BuyProductID(const std::string&) {}
void IAPController::RestorePurchase() {}
bool IAPController::purchaseInProgress() const { return false; }

std::string IAPController::FetchProductLocalizedPrice(const std::string& productId) const {
    IapInfoManager::Row row;
    return IapInfoManager::instance()->tryGetValue(productId, row) && row ? "$" + row->cost : std::string("$");
}

void IAPController::RegisterAnalytics(const StoreProduct& product) {
    AnalyticsController::instance().SendIAPPurchaseEvent(product);
}

}  // namespace Brask::Quarvel
