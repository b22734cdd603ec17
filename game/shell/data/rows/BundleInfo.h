#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"
#include "game/shell/data/rows/IAPRewardType.h"

namespace Brask::Quarvel {

// The background picture of a bundle.
LUM_ENUM(bundleBackgroundImageType, std::int32_t, BlueSilverCoins = 1, GoldIdleCash = 2, GoldSuperCash = 3)
LUM_ENUM_RECORD(bundleBackgroundImageType, "Brask.Quarvel.bundleBackgroundImageType", kGameLibrary)

// One item of a bundle.
struct BundleItemInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.BundleItemInfo";

    std::string productId;
    std::int32_t itemCount = 0;
    IAPRewardType itemType{};
    LumEngine::datastructure::LocalizationKey displayKey;
    std::string receiveItemSprite;

    friend bool operator==(const BundleItemInfo&, const BundleItemInfo&) = default;

    // "\nitem id: <id>, count: <count>, type: <type name>", for logs.
    [[nodiscard]] std::string toString() const;
};
LUM_RECORD(BundleItemInfo, BundleItemInfo::fullName, kGameLibrary, productId, itemCount, itemType, displayKey,
           receiveItemSprite)

// One bundle: its pictures and its items in delivery order.
struct BundleInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.BundleInfo";

    std::string bundleId;
    std::int32_t bundleImageType = 0;
    std::string spriteName;
    bundleBackgroundImageType backgroundImageType{};
    std::vector<BundleItemInfo> list;

    friend bool operator==(const BundleInfo&, const BundleInfo&) = default;

    // "BundleInfo: bundleId: <id>" and one line per item, for logs.
    [[nodiscard]] std::string toString() const;
};
LUM_RECORD(BundleInfo, BundleInfo::fullName, kGameLibrary, bundleId, bundleImageType, spriteName,
           backgroundImageType, list)

// The bundle table, by bundle id.
class BundleInfoManager : public GameTable<BundleInfoManager, &BundleInfo::bundleId, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.BundleInfoManager";
    static constexpr std::string_view prefix = "BundleInfo";
};

}  // namespace Brask::Quarvel
