#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gmpxx.h>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/screens/spaceship/RoomConstruction.h"
#include "game/screens/spaceship/SpaceshipRoom.h"
#include "game/shell/numbers/CurrencyType.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The spaceship screen ("spaceship_panel"): one room per row of the room
// table under "roomsList" (built once, at the first need after the tables
// load), the Hard and Soft balances ("currency", "soft_currency"), the shop
// buttons "plus" and "plus_2", "galleryButton" and "cancel". Every change of
// a room's record refreshes that room, shown or not. Main thread only.
class SpaceShipUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<SpaceShipUIPanel>;

public:
    using RoomList = LumHost::UI::UISequence<SpaceshipRoom>;

    static constexpr const char* currencyText = "currency";
    static constexpr const char* softCurrencyText = "soft_currency";
    static constexpr std::int32_t watchAdReduceTimeMins = RoomConstruction::kSkipMinutes;
    static constexpr std::int32_t payHardCurrencyReduceTimeMins = RoomConstruction::kSkipMinutes;

    explicit SpaceShipUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<SpaceShipUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Completes the constructions that ended while the screen was away,
    // refreshes every room, then shows the screen.
    void showPanel() override;
    // "disableUISkel", then hidden.
    void hidePanel() override;
    // Refreshes the room of that id; nothing for an id without a room.
    void UpdateRoom(const std::string& roomId);
    // "soft_currency" for Soft, "currency" for Hard; others are ignored.
    void SetCurrencyString(CurrencyType type, const mpz_class& amount);
    // The spaceship state's back action.
    void OnCancelBtnClicked();

    // The room of that id, none before the rooms are built or for another id.
    [[nodiscard]] std::shared_ptr<SpaceshipRoom> room(const std::string& roomId) const;
    [[nodiscard]] const std::shared_ptr<LumEngine::observable::MutableSeq<std::shared_ptr<SpaceshipRoom>>>& rooms()
        const noexcept {
        return rooms_;
    }

    const std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> plusIAPBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> galleryButton = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<RoomList> roomSeq = RoomList::create();

private:
    void mount(const std::shared_ptr<SpaceShipUIPanel>& self);
    // One room per table row, once the table holds rows.
    void buildRooms();

    const std::shared_ptr<LumEngine::observable::MutableSeq<std::shared_ptr<SpaceshipRoom>>> rooms_ =
        LumEngine::observable::MutableSeq<std::shared_ptr<SpaceshipRoom>>::create();
    LumEngine::concurrent::RegistrationPtr onCurrencyReg;
    LumEngine::concurrent::RegistrationPtr onSpaceshipRoomReg;
};

}  // namespace Brask::Quarvel
