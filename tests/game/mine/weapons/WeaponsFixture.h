#pragma once

#include <memory>
#include <string>

#include "game/mine/weapons/WeaponsController.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "game/shell/data/rows/WeaponLevelInfo.h"
#include "tests/game/mine/adjusted/AdjustedFixture.h"
#include "tests/game/mine/weapons/WeaponRows.h"

namespace WeaponsTest {

// Weapons "1" to "24" in the table: six of each kind (mine, elevator, bank,
// floor), odd ids tier 1 and even ids tier 2. Tier 1 needs 2, 4, 6, 8, 10
// and 10 copies per level with multipliers 1, 1.5, 2, 2.5, 3 and 3.5; tier 2
// the same with multipliers one higher.
class WeaponsFixture : public AdjustedTest::AdjustedFixture {
protected:
    WeaponsFixture() {
        using namespace Brask::Quarvel;
        resetWeapons();
        for (int n = 1; n <= 24; ++n) weaponRow(std::to_string(n), static_cast<WeaponType>((n - 1) / 6), 2 - n % 2);
        for (int tier = 1; tier <= 2; ++tier) {
            WeaponLevelInfo levels;
            levels.tier = tier;
            for (int level = 1; level <= 6; ++level) {
                levels.list.push_back(
                    {level, static_cast<float>(tier - 1) + 0.5F + 0.5F * static_cast<float>(level), std::min(2 * level, 10)});
            }
            WeaponLevelInfoManager::instance()->add(std::make_shared<const WeaponLevelInfo>(levels));
        }
    }
    ~WeaponsFixture() override { resetWeapons(); }

    static void resetWeapons() {
        Brask::Quarvel::WeaponsController::resetForTests();
        Brask::Quarvel::WeaponInfoManager::resetForTests();
        Brask::Quarvel::WeaponLevelInfoManager::resetForTests();
    }
    static void weaponRow(const std::string& id, Brask::Quarvel::WeaponType kind, std::int32_t tier) {
        addWeaponRow(id, kind, tier);
    }

    static Brask::Quarvel::WeaponsController& weapons() { return Brask::Quarvel::WeaponsController::instance(); }
    static Brask::Quarvel::WeaponItemPtr weapon(const std::string& id) { return weapons().getWeaponItem(id); }
};

}  // namespace WeaponsTest
