#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/host/json/JsonUtil.h"
#include "game/profile/inventory/TowerItem.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "tests/support/FixtureDirectory.h"

// The sample mine outside a test framework: the tables the fight and the
// production chain read from data/tables, the templates of data/Resources,
// a profile with every world's floors, and the battle scene's root. Shared
// by the tests and the benchmarks; compiled once in the library
// `mine_sample`.
namespace MineTest {

// The mine's and the profile's singletons back to new.
void resetMineSingletons();

// The rows of one sample table, from its JSON source.
template <class Table>
void loadSampleTable() {
    using Row = typename Table::RowType;
    std::ifstream in(LumTest::sourceRoot() / "data" / "tables" / (std::string(Table::prefix) + ".json"));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto& row : Brask::Quarvel::Serialization::JsonUtil::Deserialize<std::vector<Row>>(text))
        Table::instance()->add(std::make_shared<const Row>(std::move(row)));
}

// The world components, the UI and the mine's known to templates; the
// templates read from data/Resources; the tables of the fight and of the
// production chain loaded.
void prepareSampleMine(Platform::Engine& engine);

// A new player's profile, as the game makes it (currencies at 0, every
// world's records, the rooms unbuilt, the statistics); world "1" current.
void makeSampleProfile();

// A new tower of the table id, put on the floor of world "1" when floor > 0.
Brask::Quarvel::TowerItemPtr giveSampleTower(const std::string& towerID, std::int32_t floor = 0);

// The battle scene's root object, made from its template.
[[nodiscard]] std::shared_ptr<Platform::SceneObject> makeSampleRoot(Platform::Engine& engine);

// The pools of world "1" as the battle initialisation fills them, the
// floors' from floorTemplate (none: the sample's); false when a template is
// missing.
[[nodiscard]] bool fillSamplePools(Platform::Engine& engine, std::int32_t towerCount,
                                   const std::shared_ptr<Platform::SceneObject>& floorTemplate = nullptr);

}  // namespace MineTest
