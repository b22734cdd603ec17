/*
 * Runs the spaceship screen: it mounts the buttons, balances and room list under their keys and
 * carries profile changes to them. mount wires the clicks and two subscriptions, one writing
 * balance texts and the other refreshing a single room by its id. Rooms are made lazily: showPanel
 * and UpdateRoom both call buildRooms before they touch rooms_, so whichever runs first fills it.
 */
#include "game/screens/spaceship/SpaceShipUIPanel.h"

#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/spaceship/SpaceShipState.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/GalleryPopupUIPanel.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<SpaceShipUIPanel>& SpaceShipUIPanel::instance() {
    return PanelSingleton<SpaceShipUIPanel>::get();
}

void SpaceShipUIPanel::resetForTests() { PanelSingleton<SpaceShipUIPanel>::reset(); }

void SpaceShipUIPanel::mount(const std::shared_ptr<SpaceShipUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, cancelBtn, std::string("cancel"));
    (void)attachSubMap(self, galleryButton, std::string("galleryButton"));
    (void)attachSubMap(self, plusIAPBtn, std::string("plus"));
    (void)attachSubMap(self, plusIAPBtn, std::string("plus_2"));
    (void)attachSubMap(self, roomSeq, std::string("roomsList"));
    // rooms_ is still empty here. buildRooms later adds to this same sequence, without a second
    // setSequence.
    roomSeq->setSequence(rooms_);

    // The model lives as long as the program: its callbacks and subscriptions may hold it by reference.
    cancelBtn->setLeftClick([this] { OnCancelBtnClicked(); });
    galleryButton->setLeftClick([] { GalleryPopupUIPanel::instance()->showPanel(); });
    // One handler serves "plus" and "plus_2", since the same ButtonElement is mounted under both
    // keys.
    plusIAPBtn->setLeftClick([] { DevStateMachine::instance().goToState(TzState::Quarvel_Shop); });

    using LumEngine::observable::BulkChangeExtension;
    auto& profile = UserProfileController::instance();
    // A model made after the balances were set shows them too; before the profile is set up, 0.
    for (const CurrencyType type : {CurrencyType::Soft, CurrencyType::Hard}) {
        mpz_class balance = 0;
        (void)profile.currencyMap->tryGetValue(static_cast<std::int32_t>(type), balance);
        SetCurrencyString(type, balance);
    }
    onCurrencyReg = BulkChangeExtension::registerNewValue<std::int32_t, mpz_class>(
        *profile.currencyMap, [this](std::int32_t type, const mpz_class& balance, const mpz_class&) {
            // The map is keyed by the enum's integer value. Currencies other than Soft and Hard
            // also arrive here and are dropped by SetCurrencyString.
            SetCurrencyString(static_cast<CurrencyType>(type), balance);
        });
    onSpaceshipRoomReg = BulkChangeExtension::registerNewValue<std::string, RecordPtr<SpaceShipRoomRecord>>(
        *profile.spaceShipRoomRecordSet,
        [this](const std::string& roomId, const RecordPtr<SpaceShipRoomRecord>&, const RecordPtr<SpaceShipRoomRecord>&) {
            UpdateRoom(roomId);
        });
}

void SpaceShipUIPanel::buildRooms() {
    // While the table has no rows, rooms_ stays empty and the next call tries again. Once it holds
    // a room, rows that appear later are not added.
    if (rooms_->count() > 0) return;
    for (const auto& row : SpaceshipInfoManager::instance()->allValues()) {
        // Null rows are skipped, because the SpaceshipRoom constructor throws on a null info.
        if (row) rooms_->add(SpaceshipRoom::create(row));
    }
}

std::shared_ptr<SpaceshipRoom> SpaceShipUIPanel::room(const std::string& roomId) const {
    for (std::int32_t i = 0; i < rooms_->count(); ++i) {
        // The first match wins if two rows share a key.
        if (rooms_->get(i)->roomId == roomId) return rooms_->get(i);
    }
    return nullptr;
}

void SpaceShipUIPanel::showPanel() {
    buildRooms();
    // Must run before the refresh loop, so that the rooms read records already completed. In the
    // reverse order a room could still be drawn as building after its end.
    RoomConstruction::completeEnded();
    for (std::int32_t i = 0; i < rooms_->count(); ++i) rooms_->get(i)->Refresh();
    UIPanelElement::showPanel();
}

void SpaceShipUIPanel::hidePanel() {
    set("disableUISkel", true);
    UIPanelElement::hidePanel();
}

void SpaceShipUIPanel::UpdateRoom(const std::string& roomId) {
    buildRooms();
    if (const auto changed = room(roomId)) changed->Refresh();
}

void SpaceShipUIPanel::SetCurrencyString(CurrencyType type, const mpz_class& amount) {
    if (type == CurrencyType::Soft) set(softCurrencyText, BigIntHelper::toDisplayString(amount));
    if (type == CurrencyType::Hard) set(currencyText, BigIntHelper::toDisplayString(amount));
}

void SpaceShipUIPanel::OnCancelBtnClicked() {
    // Without a current SpaceShipState the click does nothing.
    if (const auto state = SpaceShipState::instance()) state->PhysicalBackButton();
}

}  // namespace Brask::Quarvel
