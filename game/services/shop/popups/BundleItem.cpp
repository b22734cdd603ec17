/*
 * Builds the view of one bundle entry, turning its reward type into a picture, a name and an
 * optional multiplier text. create mounts the parts and then calls show, which first writes
 * defaults that suit every type and then lets the matching case override them. Boosts, instant
 * cash and towers look up further data by product id, and a failed lookup still yields a usable
 * view. Towers are drawn through the frame instead of the icon.
 */
#include "game/services/shop/popups/BundleItem.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/localization/LocalizationInfoManager.h"

namespace Brask::Quarvel {
namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
[[nodiscard]] std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

[[nodiscard]] std::string raised(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

std::shared_ptr<BundleItem> BundleItem::create(const BundleItemInfo& item) {
    auto view = std::make_shared<BundleItem>();
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(view, view->bundleItemIconSprite_, std::string("itemPic"));
    (void)attachSubMap(view, view->frame_, std::string("frame"));
    (void)attachSubMap(view->frame_, view->rarity_, std::string("rarity"));
    // Hidden up front because show only ever enables it, and only for a tower whose row is found.
    view->rarity_->setEnabled(false);
    view->show(item);
    return view;
}

void BundleItem::show(const BundleItemInfo& item) {
    set(nameLabel, item.displayKey.localized());
    set(itemCountLabel, item.itemCount);
    // Cases that write no multiplier, such as hard currency or chests, rely on this empty text.
    bundleItemIconSprite_->set(multiplierLabel, std::string());
    frame_->setSpriteName("profile_frame");
    switch (item.itemType) {
        case IAPRewardType::hardcurrency: bundleItemIconSprite_->setCurrentState(iconType::hardcurrency); break;
        case IAPRewardType::boost: {
            const auto boost = BoostInfoManager::get(item.productId);
            const std::int32_t multiplier = boost ? boost->boostMultiplier : 0;
            const std::string times = std::to_string(multiplier);
            // A multiplier of 5 parses "x5" and selects that state. Without a boost entry the
            // multiplier is 0, "x0" names no state, and the picture falls back to x2.
            bundleItemIconSprite_->setCurrentState(
                LumEngine::enumParse<iconType>("x" + times).value_or(iconType::x2));
            set(nameLabel, times + item.displayKey.localized() + raised(boost ? boost->boostDurationDisplay : ""));
            bundleItemIconSprite_->set(multiplierLabel, "x" + times);
            break;
        }
        case IAPRewardType::instantcash: {
            const auto cash = InstantCashInfoManager::get(item.productId);
            const std::string duration = cash ? cash->instantCashDurationDisplay : std::string();
            bundleItemIconSprite_->setCurrentState(iconType::instantcash);
            set(nameLabel, item.displayKey.localized() + raised(duration));
            bundleItemIconSprite_->set(multiplierLabel, duration);
            break;
        }
        case IAPRewardType::chest:
            // The enumerators are lower case, so an id such as "RareChest" is lowered to
            // "rarechest" before parsing. An id that matches none leaves the icon's state
            // unchanged.
            if (const auto icon = LumEngine::enumParse<iconType>(lowered(item.productId)))
                bundleItemIconSprite_->setCurrentState(*icon);
            break;
        case IAPRewardType::subscription:
            bundleItemIconSprite_->setCurrentState(iconType::subscription);
            bundleItemIconSprite_->set(multiplierLabel, std::string("x30"));
            break;
        case IAPRewardType::nonconsumable:
            // Here the product id itself serves as the localization key, replacing the name taken
            // from displayKey above.
            bundleItemIconSprite_->setCurrentState(iconType::nonconsumable);
            set(nameLabel, LocalizationInfoManager::getString(item.productId));
            break;
        case IAPRewardType::tower: {
            // The tower's own icon goes into the frame, so the separate item picture is switched
            // off. If the row is missing, the default frame stays and the rarity remains hidden.
            bundleItemIconSprite_->setEnabled(false);
            TowerInfoManager::Row row;
            if (TowerInfoManager::instance()->tryGetValue(item.productId, row) && row) {
                frame_->setSpriteName(row->iconName);
                rarity_->setEnabled(true);
                // The row's rarity is cast only when its number names an enumerator; otherwise the
                // control keeps its current state.
                if (LumEngine::enumInfo<Rarity>().nameOf(row->rarity))
                    rarity_->setCurrentState(static_cast<Rarity>(row->rarity));
            }
            break;
        }
        default: break;
    }
}

}  // namespace Brask::Quarvel
