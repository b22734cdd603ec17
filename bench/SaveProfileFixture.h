/*
 * Supplies the save benchmarks with data that is built on first use and then kept for the rest of
 * the process, so the first caller pays for building it. profile() and items() each run
 * makeItems() once and hold separate items with equal values. realProfile() instead works on
 * process-wide singletons: it installs the scheduler factory, fills the info tables, and only then
 * initializes the user profile and plays progress into it.
 */
#pragma once

// Save-sized data for the save benchmarks, built once: the player profile's
// real records (5 worlds of 40 floors, 8 rooms, boosts, expeditions,
// purchases) and, until the inventory's items exist, 1,000 stand-in items of
// three classes; the payload benchmark's stand-in profile adds 5
// dictionaries of 200 entries to those items.
#include <memory>
#include <string>
#include <vector>

#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/GachaInfo.h"
#include "game/shell/data/rows/MonsterRowInfo.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/data/rows/WorldInfo.h"
#include "platform/Engine.h"
#include "tests/platform/serialization/SaveFixtureTypes.h"

namespace SaveFixture {

struct SaveProfile {
    Dictionary<std::string, mpz_class> currency;
    Dictionary<std::string, std::int32_t> gacha;
    Dictionary<std::string, std::int32_t> dailyLimit;
    Dictionary<std::string, DateTime> purchaseTimes;
    Dictionary<std::string, Decimal> spent;
    // Held through the base class, so one list mixes Item, TowerItem and ManagerItem, and an
    // element's class is known only at run time.
    std::vector<std::shared_ptr<Item>> inventory;
};
// Names the six fields in the order they are declared; a field added to the struct has to be added
// here by hand.
LUM_RECORD(SaveProfile, "Brask.Quarvel.SaveProfile", "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
           currency, gacha, dailyLimit, purchaseTimes, spent, inventory)

inline std::vector<std::shared_ptr<Item>> makeItems();

inline const SaveProfile& profile() {
    // The lambda runs once, on the first call; later calls return the same object, which callers
    // can only read.
    static const SaveProfile made = [] {
        SaveProfile p;
        p.inventory = makeItems();
        for (int i = 0; i < 200; ++i) {
            const std::string key = "key_" + std::to_string(i);
            // Too large for 64 bits from the first entry on: key_0 holds the constant itself and
            // key_199 holds 200 times it.
            p.currency.emplace(key, mpz_class(i + 1) * mpz_class("1000000000000000000000000"));
            p.gacha.emplace(key, i * 7);
            p.dailyLimit.emplace(key, i % 5);
            // Adding i gives each of the 200 entries a different time.
            p.purchaseTimes.emplace(key, DateTime(639138392031095348 + i, Platform::DateTimeKind::Utc));
            // The text runs from "0.99" to "199.99", so the parse has a value to dereference.
            p.spent.emplace(key, *Decimal::tryParse(std::to_string(i) + ".99"));
        }
        return p;
    }();
    return made;
}

// The inventory's stand-in: 1,000 items of three classes.
inline std::vector<std::shared_ptr<Item>> makeItems() {
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < 1000; ++i) {
        std::shared_ptr<Item> item;
        // The remainder picks the class, which gives 334 towers, 333 managers and 333 plain items.
        // Item 9 is a tower with damage 2.25, upgrades 9 and 10 and skin_9; item 7 is a manager
        // with bonus 3.5.
        if (i % 3 == 0) {
            auto tower = std::make_shared<TowerItem>();
            tower->damage = static_cast<float>(i) / 4;
            tower->upgrades = std::vector<std::int32_t>{i, i + 1};
            tower->skin = "skin_" + std::to_string(i % 10);
            item = tower;
        } else if (i % 3 == 1) {
            auto manager = std::make_shared<ManagerItem>();
            manager->resource = Resource::Gems;
            manager->bonus = i * 0.5;
            item = manager;
        } else {
            item = std::make_shared<Item>();
        }
        // Set through the base pointer after the branches, so all three classes get these fields
        // alike, and the index keeps each id unique.
        item->level = i;
        item->id = "item_" + std::to_string(i);
        item->count = 1;
        items.push_back(std::move(item));
    }
    return items;
}

inline const std::vector<std::shared_ptr<Item>>& items() {
    static const std::vector<std::shared_ptr<Item>> made = makeItems();
    return made;
}

// The player profile of a player well into the game, filled once from
// tables of 5 worlds, 40 floor rows and 8 rooms.
inline Brask::Quarvel::UserProfileController& realProfile() {
    using namespace Brask::Quarvel;
    // The profile's scheduler runs on the engine's frames.
    static Platform::Engine engine;
    // Keeps only a pointer to the object that UserProfileController::instance() returns. The
    // engine is declared above it and so already exists when this lambda runs.
    static UserProfileController* const made = [] {
        LumHost::scheduler::installSchedulerFactory();
        // The IDs "1" to "5" are the same strings that the unlocking loop below passes to the
        // profile.
        for (int w = 1; w <= 5; ++w) {
            WorldInfo world;
            world.worldID = std::to_string(w);
            world.currency = "Soft";
            WorldInfoManager::instance()->add(std::make_shared<const WorldInfo>(world));
        }
        for (int r = 1; r <= 40; ++r) {
            MonsterRowInfo row;
            row.row = r;
            // Rows 10, 20, 30 and 40 are the blocked ones.
            row.blockage = r % 10 == 0;
            MonsterRowInfoManager::instance()->add(std::make_shared<const MonsterRowInfo>(row));
        }
        for (int r = 1; r <= 8; ++r) {
            SpaceshipRoomInfo room;
            room.roomKey = std::to_string(r);
            SpaceshipInfoManager::instance()->add(std::make_shared<const SpaceshipRoomInfo>(room));
        }
        for (const char* id : {"gacha_normal", "gacha_premium", "gacha_event"}) {
            GachaInfo gacha;
            gacha.gachaID = id;
            GachaInfoManager::instance()->add(std::make_shared<const GachaInfo>(gacha));
        }
        // Taken only after the scheduler factory and the tables above are in place, so
        // initialize() can find both.
        UserProfileController& p = UserProfileController::instance();
        p.initialize();
        const Guid tower = Guid::tryParse("a1e29231-cf63-f0c5-e71d-98afd125a33a").value();
        p.addMoney(CurrencyType::Soft, mpz_class("123456789012345678901234567890123"));
        p.addMoney(CurrencyType::Hard, 4'500);
        // Opens 5 x 40 = 200 floors, all with the same character. Amounts grow with the index: in
        // world 3 the warehouse holds three times its base sum, and floor 10 has level 30 and ten
        // times the base money.
        for (int w = 1; w <= 5; ++w) {
            const std::string world = std::to_string(w);
            p.SetWorldUnlocked(world);
            p.setWarehouseMoney(world, mpz_class("98765432109876543210") * w);
            for (int r = 1; r <= 40; ++r) {
                p.updateFloorRecord(world, r, [&](FloorRecord& floor) {
                    floor.unlocked = true;
                    floor.level = 20 + r;
                    floor.characterID = tower;
                    floor.currentMoney = mpz_class("5000000000000000") * r;
                });
            }
        }
        // This function adds no boost rows, so BoostInfoManager has to know these three keys by
        // this point.
        for (const char* boost : {"2xboost2h", "3xboost45m", "5xboost1d"}) p.ActivateBoost(*BoostInfoManager::get(boost));
        std::vector<std::shared_ptr<const ExpeditionRecord>> expeditions;
        for (int e = 0; e < 6; ++e) {
            ExpeditionRecord expedition;
            // Durations run from 0 for the first expedition to 18,000 seconds, five hours, for the
            // sixth.
            expedition.durationInSeconds = 3'600 * e;
            expedition.rewards = {"chest_" + std::to_string(e), "gems_" + std::to_string(e)};
            expeditions.push_back(std::make_shared<const ExpeditionRecord>(expedition));
        }
        p.SetAllExpeditions(expeditions);
        for (int i = 0; i < 20; ++i) p.BuyLimitedPurchaseIAP("product_" + std::to_string(i));
        // The latest possible time, so the subscription has not ended whenever the benchmark runs.
        p.UpdateSubscriptionEndTime("vip", DateTime::maxValue());
        p.UpdateTutorialProgress("TotalTutorialNum");
        return &p;
    }();
    return *made;
}

}  // namespace SaveFixture
