/*
 * Asks one yes-or-no question about a bundle at a time. inquire opens the pending answer, fills
 * the elements from the bundle and shows the panel; a button click then reaches answer, which
 * hides the panel and settles the future handed out earlier. The item views are mapped from
 * items_, so refilling that sequence is what changes the list. cleanUp settles the request as a
 * failure instead and does not itself hide anything.
 */
#include "game/services/shop/popups/BundleContentUIPanel.h"

#include <string>

#include <fmt/format.h>

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/services/shop/IAPController.h"
#include "game/shell/data/rows/IapInfo.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

BundleContentUIPanel::BundleContentUIPanel(Token) {}

const std::shared_ptr<BundleContentUIPanel>& BundleContentUIPanel::instance() {
    return PanelSingleton<BundleContentUIPanel>::get();
}

void BundleContentUIPanel::resetForTests() { PanelSingleton<BundleContentUIPanel>::reset(); }

void BundleContentUIPanel::mount(const std::shared_ptr<BundleContentUIPanel>& self) {
    // The panel owns the buttons and they keep these handlers, so capturing self strongly would
    // form a cycle that never frees the panel.
    const std::weak_ptr<BundleContentUIPanel> weak = self;
    cancelBtn_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->answer(false);
    });
    buyBtn_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->answer(true);
    });
    using LumEngine::observable::Observable::attachSubMap;
    bundleItemSeq_ = LumHost::UI::UISequence<BundleItem>::create(LumEngine::observable::Observable::map(
        items_, [](const BundleItemInfo& item) { return BundleItem::create(item); }));
    (void)attachSubMap(self, bundleItemSeq_, std::string("bundleItemList"));
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, buyBtn_, std::string("buyBtn"));
    (void)attachSubMap(self, bundleSprite_, std::string("bundleImage"));
    (void)attachSubMap(self, backgroundColor_, std::string("gradient"));
    (void)attachSubMap(self, backgroundTile_, std::string("bg"));
    set(bundleNameLabel, std::string());
    buyBtn_->set(costLabel, std::string());
    setEnabled(false);
}

LumEngine::concurrent::Future<bool> BundleContentUIPanel::inquire(const BundleInfo& bundle) {
    // Opened before any element is touched, so a refused second request leaves the bundle on
    // screen as it was.
    auto future = promise_.open();
    if (!future) return PendingAnswer::duplicated();
    IapInfoManager::Row product;
    // An unknown product only costs the name, which is overwritten with an empty text so that an
    // earlier bundle's name cannot remain.
    const bool known = IapInfoManager::instance()->tryGetValue(bundle.bundleId, product) && product;
    set(bundleNameLabel, known ? product->displayNameKey.localized() : std::string());
    // The panel is reused between requests; without the clear, the new items would follow the
    // previous bundle's.
    items_->clear();
    items_->addRange(bundle.list);
    buyBtn_->set(costLabel, IAPController::instance().FetchProductLocalizedPrice(bundle.bundleId));
    bundleSprite_->setSpriteName("iap_bundle_" + std::to_string(bundle.bundleImageType));
    backgroundTile_->setSpriteName(
        fmt::format("iap_bundle_bg_{0}", static_cast<std::int32_t>(bundle.backgroundImageType)));
    backgroundColor_->setSpriteName(bundle.backgroundImageType == bundleBackgroundImageType::BlueSilverCoins
                                        ? "chest_gradient"
                                        : "chest_gradienyellow");
    showPanel();
    return *future;
}

void BundleContentUIPanel::answer(bool buy) {
    if (!promise_.pending()) return;
    // Hidden before the answer goes out: a handler may call inquire again, and hiding afterwards
    // would close that new request's popup.
    hidePanel();
    promise_.answer(buy);
}

void BundleContentUIPanel::cleanUp() { promise_.cleanUp(); }

}  // namespace Brask::Quarvel
