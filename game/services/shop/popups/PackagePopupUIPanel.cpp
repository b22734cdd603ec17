/*
 * Offers a package bundle and, if the player opens it, passes on to the contents popup and then to
 * the purchase. inquire keeps a copy of the bundle in info_, which the open button uses later.
 * Both buttons stamp the time and close this panel first. The purchase starts only from the
 * completion of the contents popup's future, so a failed or negative answer ends the flow without
 * buying.
 */
#include "game/services/shop/popups/PackagePopupUIPanel.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/services/misc/MiscDataController.h"
#include "game/services/shop/ShopController.h"
#include "game/services/shop/popups/BundleContentUIPanel.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<PackagePopupUIPanel>& PackagePopupUIPanel::instance() {
    return PanelSingleton<PackagePopupUIPanel>::get();
}

void PackagePopupUIPanel::resetForTests() { PanelSingleton<PackagePopupUIPanel>::reset(); }

void PackagePopupUIPanel::mount(const std::shared_ptr<PackagePopupUIPanel>& self) {
    // Weak, since the panel owns the buttons that store these handlers and a strong capture would
    // be a cycle.
    const std::weak_ptr<PackagePopupUIPanel> weak = self;
    openButton_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->OnOpenButtonClicked();
    });
    cancelButton_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->OnCancelButtonClicked();
    });
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, image_, std::string("frame"));
    (void)attachSubMap(image_, openButton_, std::string("openButton"));
    (void)attachSubMap(image_, cancelButton_, std::string("cancelButton"));
    image_->setCurrentState(0);
    setEnabled(false);
}

void PackagePopupUIPanel::inquire() {
    const MiscDataController& misc = MiscDataController::instance();
    if (!misc.NeedToDisplayPopup()) return;
    // Passed to GetPackageName, and afterwards used as the picture state.
    std::int32_t index = -1;
    const auto name = misc.GetPackageName(index);
    BundleInfoManager::Row row;
    // Any missing piece, whether name or bundle row, returns before info_ or the picture is
    // touched, so the panel stays as it was.
    if (!name || !BundleInfoManager::instance()->tryGetValue(*name, row) || !row) return;
    info_ = *row;
    image_->setCurrentState(index);
    showPanel();
}

void PackagePopupUIPanel::OnCancelButtonClicked() {
    MiscDataController::instance().SetLastPopupTime();
    cleanUpAndHide();
}

void PackagePopupUIPanel::OnOpenButtonClicked() {
    MiscDataController::instance().SetLastPopupTime();
    cleanUpAndHide();
    // Copied for the handler, which may run much later, when another inquire could have replaced
    // info_.
    const std::string bundleId = info_.bundleId;
    // No purchase confirmation on this road: the contents are the question.
    BundleContentUIPanel::instance()->inquire(info_).onComplete([bundleId](const auto& answer) {
        // The exception test has to come first, as a failed future holds no value to read. A
        // duplicate request or a forced clean-up therefore counts as a no.
        if (answer.hasException() || !answer.value()) return;
        ShopController::instance().BuyProductID(bundleId);
        ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueueUnattended();
    });
}

}  // namespace Brask::Quarvel
