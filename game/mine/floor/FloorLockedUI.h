#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/mine/adjusted/AdjustedMonsterRowInfo.h"
#include "game/mine/floor/FloorSubUI.h"
#include "game/mine/floor/FloorUnlockButton.h"

namespace Brask::Quarvel {

class FloorController;

// The face of a floor not bought yet: the floor background "bg" and, under
// "floorState", `nextFloor` with the two buy buttons "btn_newshaft_hard"
// and "btn_newshaft_soft" (their prices under "cost"), or `furtherFloor`
// while the row above is not bought. Only the next floor is for sale;
// buying it grants one gacha ticket. From `Quarvel_IdleCashGain` on the
// buttons follow the balances while the face is shown. Main thread only.
class FloorLockedUI final : public FloorSubUI, public std::enable_shared_from_this<FloorLockedUI> {
    struct Token {};

public:
    LUM_NESTED_ENUM(FloorLockedState, std::int32_t, nextFloor = 0, furtherFloor = 1)

    // The face of floor with its parts mounted, clicks bound and the
    // currency subscription made.
    [[nodiscard]] static std::shared_ptr<FloorLockedUI> create(FloorController& floor);
    FloorLockedUI(Token, FloorController& floor);
    ~FloorLockedUI() override;

    // The background and prices of the row in the current world, then the state.
    void initialize(const AdjustedMonsterRowInfo& info);
    // `nextFloor` (the buttons refreshed) when the row above is bought, else `furtherFloor`.
    void updateFloorState();
    // Buy with hard or active soft currency: nothing unless the floor is
    // still for sale and the balance pays it.
    void onHardCurrencyUnlockBtnClicked();
    void onSoftCurrencyUnlockBtnClicked();
    // Unlocks the record, hands the floor to its unlock, grants the gacha
    // ticket, raises the "gacha" flag, then tells the tutorial.
    void unlockFloor(std::int32_t floorNumber);
    // Interactable exactly when the balance pays the price.
    void updateHardCurrencyUnlockBtn(const mpz_class& currentHardCurrency);
    void updateSoftCurrencyUnlockBtn(const mpz_class& currentSoftCurrency);

    const std::shared_ptr<LumHost::UI::SpriteElement> bg = LumHost::UI::SpriteElement::create();
    const std::shared_ptr<LumHost::UI::StateControl<FloorLockedState>> floorLockedState =
        LumHost::UI::StateControl<FloorLockedState>::create();
    const std::shared_ptr<FloorUnlockButton> hardCurrencyUnlockBtn = FloorUnlockButton::create();
    const std::shared_ptr<FloorUnlockButton> softCurrencyUnlockBtn = FloorUnlockButton::create();

private:
    void subscribe();
    // Whether the row of the last set-up can be bought now: the next floor, not bought, not blocked.
    [[nodiscard]] bool forSale() const;
    // Whether the row shows this face.
    [[nodiscard]] bool shown() const;

    LumEngine::concurrent::RegistrationPtr onCurrencyUpdatedReg;
    std::optional<AdjustedMonsterRowInfo> info;
    LumEngine::concurrent::Procedure<> detach_;
};

}  // namespace Brask::Quarvel
