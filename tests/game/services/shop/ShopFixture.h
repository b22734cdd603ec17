#pragma once

#include <memory>
#include <string>

#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/services/ServicesSingletons.h"
#include "tests/game/services/shop/ShopTables.h"

namespace ServicesTest {

// A new player's profile over the sample shop tables, the state machine
// with its stand-in screens, and the inventory's rewards queued in the
// received-items popup as the game queues them. No store is set up.
class ShopFixture : public ProfileTest::ProfileFixture {
protected:
    ShopFixture() {
        resetServicesSingletons();
        Brask::Quarvel::ConfirmReceiveInventoryPopupUIPanel::resetForTests();
        loadShopTables();
        initMachine();
    }
    ~ShopFixture() override {
        resetServicesSingletons();
        Brask::Quarvel::ConfirmReceiveInventoryPopupUIPanel::resetForTests();
        resetShopTables();
    }

    static const std::shared_ptr<Brask::Quarvel::ConfirmReceiveInventoryPopupUIPanel>& received() {
        return Brask::Quarvel::ConfirmReceiveInventoryPopupUIPanel::instance();
    }
    static const std::shared_ptr<Brask::Quarvel::ConfirmationPopupUIPanel>& confirmation() {
        return Brask::Quarvel::ConfirmationPopupUIPanel::instance();
    }
    static mpz_class balance(Brask::Quarvel::CurrencyType type) { return profile().getCurrencyMoney(type); }
    static void give(Brask::Quarvel::CurrencyType type, std::int32_t amount) { profile().addMoney(type, amount); }
    // The clock set to the given local time of the fixture's first day plus days.
    void setClock(std::int32_t days, std::int32_t hours, std::int32_t minutes) {
        const double target = ((days * 24.0 + hours) * 60.0 + minutes) * 60.0;
        const double current = (Brask::Quarvel::SynchronizedTime::now() - dayZero_).totalSeconds();
        advanceClock(target - current);
    }

private:
    Platform::DateTime dayZero_ = Brask::Quarvel::SynchronizedTime::now().date();
};

}  // namespace ServicesTest
