#pragma once

// A save-sized profile (5 dictionaries of 200 entries and 1,000 inventory
// items of three classes), built once, for the save benchmarks.
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/serialization/SaveFixtureTypes.h"

namespace SaveFixture {

struct SaveProfile {
    Dictionary<std::string, mpz_class> currency;
    Dictionary<std::string, std::int32_t> gacha;
    Dictionary<std::string, std::int32_t> dailyLimit;
    Dictionary<std::string, DateTime> purchaseTimes;
    Dictionary<std::string, Decimal> spent;
    std::vector<std::shared_ptr<Item>> inventory;
};
LUM_RECORD(SaveProfile, "Brask.Quarvel.SaveProfile", "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
           currency, gacha, dailyLimit, purchaseTimes, spent, inventory)

inline const SaveProfile& profile() {
    static const SaveProfile made = [] {
        SaveProfile p;
        for (int i = 0; i < 200; ++i) {
            const std::string key = "key_" + std::to_string(i);
            p.currency.emplace(key, mpz_class(i + 1) * mpz_class("1000000000000000000000000"));
            p.gacha.emplace(key, i * 7);
            p.dailyLimit.emplace(key, i % 5);
            p.purchaseTimes.emplace(key, DateTime(639138392031095348 + i, Platform::DateTimeKind::Utc));
            p.spent.emplace(key, *Decimal::tryParse(std::to_string(i) + ".99"));
        }
        for (int i = 0; i < 1000; ++i) {
            std::shared_ptr<Item> item;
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
            item->level = i;
            item->id = "item_" + std::to_string(i);
            item->count = 1;
            p.inventory.push_back(std::move(item));
        }
        return p;
    }();
    return made;
}

}  // namespace SaveFixture
