#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"
#include "game/shell/data/RowLookup.h"
#include "game/shell/data/rows/IAPRewardType.h"
#include "game/shell/numbers/CurrencyType.h"

namespace Brask::Quarvel {

// The store's kind of a product.
LUM_ENUM(ProductType, std::int32_t, Consumable = 0, NonConsumable = 1, Subscription = 2)
LUM_ENUM_RECORD(ProductType, "Brask.Quarvel.ProductType", kGameLibrary)

// How a product is paid (`IAPCostType`, declared with the currencies).
LUM_ENUM_RECORD(IAPCostType, "Brask.Quarvel.IAPCostType", kGameLibrary)

// The shop section of a product.
LUM_ENUM(IAPUICategory, std::int32_t, HardCurrency = 0, Boost = 1, InstantCash = 2, Chest = 3, Bundles = 4,
         DailyDelivery = 5, DailyReward = 6, MissionAid = 7, Tower = 8, Others = 9)
LUM_ENUM_RECORD(IAPUICategory, "Brask.Quarvel.IAPUICategory", kGameLibrary)

// One product of the shop: how it is paid and what it grants.
struct IapInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.IapInfo";

    std::string productId;
    ProductType productType{};
    std::int32_t index = 0;
    IAPCostType costType{};
    std::string cost;
    LumEngine::datastructure::LocalizationKey displayNameKey;
    LumEngine::datastructure::LocalizationKey displayDescriptionKey;
    bool showByShop = false;
    bool oneTimePurchase = false;
    std::int32_t amount = 0;
    IAPRewardType rewardType{};
    IAPUICategory UIcategory{};
    std::string spriteName;

    friend bool operator==(const IapInfo&, const IapInfo&) = default;

    // What the product grants: for rows paid in invasion tokens or not at
    // all, the product id without its 3-character prefix; else the product id.
    [[nodiscard]] std::string itemId() const {
        const bool prefixed = costType == IAPCostType::InvasionToken || costType == IAPCostType::None;
        return prefixed ? productId.substr(std::min<std::size_t>(3, productId.size())) : productId;
    }
};
LUM_RECORD(IapInfo, IapInfo::fullName, kGameLibrary, productId, productType, index, costType, cost, displayNameKey,
           displayDescriptionKey, showByShop, oneTimePurchase, amount, rewardType, UIcategory, spriteName)

// The product table, by product id.
class IapInfoManager : public GameTable<IapInfoManager, &IapInfo::productId, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.IapInfoManager";
    static constexpr std::string_view prefix = "IAPShopInfo";

    // The product rows of each cost type, in file order; built once the table has loaded.
    [[nodiscard]] const RowLookup<IAPCostType, Row>& lookup() const noexcept { return lookup_; }

    void onLoadComplete() override {
        GameTable::onLoadComplete();
        lookup_ = RowLookup<IAPCostType, Row>(allValues(), [](const Row& row) { return row->costType; });
    }

private:
    RowLookup<IAPCostType, Row> lookup_;
};

}  // namespace Brask::Quarvel
