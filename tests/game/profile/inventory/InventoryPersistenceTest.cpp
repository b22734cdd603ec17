/*
 * Sends the inventory through the save handler and back, with a map in memory taking the place of
 * the disk. The fixture registers the controller as a save owner, saveAndReload() writes, empties
 * and loads, and the tests compare what returns with what was there before. Item order, per-kind
 * fields and the tower gallery are checked, as is a save that carries items but no gallery.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/profile/save/SaveLoadHandler.h"
#include "tests/game/profile/inventory/InventoryFixture.h"

namespace InventoryTest {
namespace {

using namespace Brask::Quarvel;
using Bytes = std::vector<std::uint8_t>;

// Save files in memory.
class MemoryFiles final : public SaveFileLayer {
public:
    // Only a reference is kept, so the map must outlive this layer. It belongs to the fixture, and
    // the written bytes do not depend on the lifetime of the layer object.
    explicit MemoryFiles(std::map<Path, Bytes>& files) : files_(files) {}
    [[nodiscard]] bool exists(const Path& path) const override { return files_.contains(path); }
    // A missing path gives nullopt, which stays distinct from a file that exists with no bytes.
    [[nodiscard]] std::optional<Bytes> read(const Path& path) const override {
        const auto found = files_.find(path);
        return found == files_.end() ? std::nullopt : std::optional<Bytes>(found->second);
    }
    void writeDurably(const Path& path, std::span<const std::uint8_t> bytes) override {
        files_[path] = Bytes(bytes.begin(), bytes.end());
    }
    // An existing target is overwritten, while a missing source makes at() throw
    // std::out_of_range.
    void rename(const Path& from, const Path& to) override {
        files_[to] = files_.at(from);
        files_.erase(from);
    }
    void remove(const Path& path) override { files_.erase(path); }

private:
    std::map<Path, Bytes>& files_;
};

class InventoryPersistenceTest : public InventoryFixture {
protected:
    InventoryPersistenceTest() {
        SaveLoadHandler::configure("mem", VersionCode(1, 4, 0), std::make_unique<MemoryFiles>(files));
        InventoryController::registerSaveOwner();
    }
    // A destructor body runs before the members are destroyed, so the handler is configured anew
    // while the map that MemoryFiles refers to still exists.
    ~InventoryPersistenceTest() override { SaveLoadHandler::configure(".", VersionCode(1, 4, 0)); }

    // The request has to be processed before the reset, or the emptied inventory would be all
    // there is to write. The check for zero items shows that whatever is found afterwards came
    // from the load. When that check fails it returns from this helper only, so the test body
    // carries on without a load.
    void saveAndReload() {
        static_cast<void>(SaveLoadHandler::requestSaveGame(false));
        SaveLoadHandler::ProcessSaveRequest();
        SaveLoadHandler::ResetLocalData();
        ASSERT_EQ(inventory().itemSet->count(), 0);
        SaveLoadHandler::LoadFromLocalData();
    }

    std::map<SaveFileLayer::Path, Bytes> files;
};

TEST_F(InventoryPersistenceTest, EveryItemKindComesBackWithItsFields) {
    const Guid tower = addTowerItem("T2");
    // The 4 is added to the starting level 1, hence the level 5 expected after loading.
    inventory().upgradeTower(tower, 4);
    inventory().invokeTowerSkill(tower);
    inventory().AddInventoryItem("B1", InventoryItemType::BankManager, 1);
    inventory().AddInventoryItem("E1", InventoryItemType::ElevatorManager, 2);
    inventory().AddInventoryItem("3xboost45m", InventoryItemType::BoostItem, 7);
    inventory().AddInventoryItem("InstantCash2h", InventoryItemType::InstantCash, 1);
    // T9 is in the gallery without an owned item, so it can return only if the gallery itself is
    // saved. With T2 from the added tower, the gallery then holds 2 entries.
    inventory().collectionSet->add("T9", true);  // owned once, sold since
    std::vector<InventoryItemPtr> before;
    for (std::int32_t i = 0; i < inventory().itemSet->values()->count(); ++i) {
        before.push_back(inventory().itemSet->values()->get(i));
    }

    saveAndReload();

    ASSERT_EQ(inventory().itemSet->count(), static_cast<std::int32_t>(before.size()));
    // Comparing index by index checks that the order of the items survives, not just their ids and
    // types.
    for (std::size_t i = 0; i < before.size(); ++i) {
        const InventoryItemPtr after = inventory().itemSet->values()->get(static_cast<std::int32_t>(i));
        EXPECT_EQ(after->itemID, before[i]->itemID);
        EXPECT_EQ(after->type(), before[i]->type());
    }
    const TowerItemPtr loaded = inventory().getTowerItem(tower);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->level, 5);
    EXPECT_EQ(loaded->id, "T2");
    EXPECT_EQ(loaded->lastSkillInvokedTime, now());
    EXPECT_EQ(inventory().elevatorManagerSeq->get(1)->order, 1);
    // Boosts and instant cash share one sequence in the order they were added, so index 0 is the
    // boost and index 1 the cash. The seven boosts are one item holding a quantity of 7, unlike
    // the two elevator managers, which are two items.
    const BoostInventoryItemPtr cash = inventory().boostInventoryItemSeq->get(1);
    EXPECT_EQ(cash->id, "InstantCash2h");
    EXPECT_EQ(cash->type(), InventoryItemType::InstantCash);
    EXPECT_EQ(inventory().boostInventoryItemSeq->get(0)->quantityHeld, 7);
    EXPECT_EQ(inventory().collectionMap()->count(), 2);
    EXPECT_TRUE(inventory().collectionMap()->containsKey("T9"));
}

TEST_F(InventoryPersistenceTest, ASaveWithoutGalleryListsTheOwnedTowers) {
    static_cast<void>(addTowerItem("T1"));
    static_cast<void>(addTowerItem("T2"));
    std::vector<InventoryItemPtr> items;
    for (std::int32_t i = 0; i < inventory().itemSet->values()->count(); ++i) {
        items.push_back(inventory().itemSet->values()->get(i));
    }
    // Replaces the controller's own registration with one whose save step writes just the item
    // list. Load and reset remain the controller's, so the gallery of 2 must be built from the
    // loaded T1 and T2.
    SaveLoadHandler::registerOwner(SaveOwner::Inventory,
                                   {[&] { SaveLoadHandler::writeSaveFile("inventory.byte", items); },
                                    [] { inventory().loadInventoryDataFromLocal(); },
                                    [] { inventory().resetInventoryData(); }});
    saveAndReload();
    EXPECT_EQ(inventory().towerSeq->count(), 2);
    EXPECT_EQ(inventory().collectionMap()->count(), 2);
    EXPECT_TRUE(inventory().collectionMap()->containsKey("T2"));
}

TEST_F(InventoryPersistenceTest, ResetEmptiesItemsAndGallery) {
    // Adding a tower also enters it in the gallery, so the zero gallery count after the reset is a
    // real change.
    static_cast<void>(addTowerItem("T1"));
    inventory().resetInventoryData();
    EXPECT_EQ(inventory().itemSet->count(), 0);
    EXPECT_EQ(inventory().collectionMap()->count(), 0);
    // A load without entries adds nothing.
    SaveLoadHandler::LoadFromLocalData();
    EXPECT_EQ(inventory().itemSet->count(), 0);
}

}  // namespace
}  // namespace InventoryTest
