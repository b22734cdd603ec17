#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/mine/floor/FloorBlockedUI.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/floor/FloorLockedUI.h"
#include "game/mine/root/BattleStates.h"
#include "game/profile/records/FloorRecord.h"
#include "game/shell/flow/DevStateMachine.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/support/PanelKeys.h"

namespace MineTest {

// The sample mine of world "1" with its first `unlocked` floors bought and
// no money. Row 6 of the sample is blocked by rock (an hour's removal for
// 259,200 soft, finished at once for 25 hard); row 7 costs 777,600 soft or
// 80 hard.
class FloorPurchaseFixture : public MineFixture {
protected:
    using LockedState = Brask::Quarvel::FloorLockedUI::FloorLockedState;
    using BlockedState = Brask::Quarvel::FloorBlockedUI::FloorBlockedState;
    using FloorRecordPtr = std::shared_ptr<const Brask::Quarvel::FloorRecord>;

    explicit FloorPurchaseFixture(std::int32_t unlocked) : unlocked_(unlocked) {}

    void SetUp() override {
        unlockFloors(unlocked_);
        root = makeRoot();
        ASSERT_TRUE(root);
        fillPools();
        startMine();
    }

    // The mine built again for the current world, as after a restart.
    void restart() {
        root->clear();
        startMine();
    }
    void startMine() {
        root->initialize();
        root->start_();
        run(1.0);
    }

    // The game flow in the mine screen: the gated subscriptions act from here on.
    static void enterMine() {
        Brask::Quarvel::installBattleStates();
        initMachine();
        goTo(Brask::Quarvel::TzState::Quarvel_Battle);
    }
    static void setMoney(Brask::Quarvel::CurrencyType type, const mpz_class& amount) {
        profile().reduceMoney(type, profile().getCurrencyMoney(type));
        profile().addMoney(type, amount);
    }
    static void setSoft(const mpz_class& amount) { setMoney(profile().getActiveSoftCurrencyType(), amount); }
    static void setHard(const mpz_class& amount) { setMoney(Brask::Quarvel::CurrencyType::Hard, amount); }
    static mpz_class soft() { return profile().getActiveSoftCurrencyMoney(); }
    static mpz_class hard() { return profile().getHardCurrencyMoney(); }
    static FloorRecordPtr record(std::int32_t row, const std::string& mapID = "1") {
        return profile().getFloorRecord(mapID, row);
    }

    std::shared_ptr<Brask::Quarvel::FloorController> floor(std::int32_t row) const { return root->getFloorController(row); }
    Brask::Quarvel::FloorLockedUI& locked(std::int32_t row) const { return *floor(row)->floorUIPanel()->floorLockedUI(); }
    Brask::Quarvel::FloorBlockedUI& blocked(std::int32_t row) const {
        return *floor(row)->floorUIPanel()->floorBlockedUI();
    }
    Brask::Quarvel::FloorType shownFace(std::int32_t row) const { return floor(row)->floorUIPanel()->currentState(); }

    std::shared_ptr<Brask::Quarvel::QuarvelController> root;

private:
    std::int32_t unlocked_;
};

}  // namespace MineTest
