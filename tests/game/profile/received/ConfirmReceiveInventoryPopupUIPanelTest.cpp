/*
 * Drives the popup that shows received items one after another, without a real view: the tests
 * read its bound keys as text and call the callbacks stored for its buttons. Items are queued
 * first, and ShowQueue then shows the first one and returns a result that stays open while the
 * player steps through. A click on confirm or use moves to the next entry, and the last click
 * hides the popup and settles the result. The popup is a shared instance, so a test that starts a
 * walk also brings it to an end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/panel/UIController.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/profile/received/ReceivedItemsNeighbours.h"
#include "game/shell/data/rows/BundleInfo.h"
#include "game/shell/data/rows/IapInfo.h"
#include "tests/game/profile/inventory/InventoryFixture.h"

namespace Brask::Quarvel {
namespace {

using LumHost::UI::BinderProperty;

// The popup over the inventory fixture, with tower "T3" named
// "TowerName_T3" and products "bundle1" and "daily7" in the shop table.
// Texts read as their keys.
class ConfirmReceiveInventoryPopupUIPanelTest : public InventoryTest::InventoryFixture {
protected:
    // The rows decide which ids the popup can name. "T9" and "sub_month" are left out of the
    // tables, and the tests rely on that.
    ConfirmReceiveInventoryPopupUIPanelTest() {
        IapInfoManager::resetForTests();
        TowerInfo tower;
        tower.towerId = "T3";
        tower.displayName = LumEngine::datastructure::LocalizationKey("TowerName_T3");
        tower.uiModelName = "tw03_ui";
        TowerInfoManager::instance()->add(std::make_shared<const TowerInfo>(tower));
        for (const char* id : {"bundle1", "daily7"}) {
            IapInfo product;
            product.productId = id;
            product.displayNameKey = LumEngine::datastructure::LocalizationKey(std::string("Name_") + id);
            IapInfoManager::instance()->add(std::make_shared<const IapInfo>(product));
        }
    }
    ~ConfirmReceiveInventoryPopupUIPanelTest() override { IapInfoManager::resetForTests(); }

    static ConfirmReceiveInventoryPopupUIPanel& popup() { return *ConfirmReceiveInventoryPopupUIPanel::instance(); }
    static std::string text(const std::string& key) { return popup().get(key).as<std::string>(); }
    // Calls the callback the popup has bound under the button's key, which is the route a real
    // click takes. It does not look at the button's enable flag.
    static void click(const std::string& button) {
        LumHost::UI::unboxCallback(popup().get(button + ".leftClickCallback"))(LumEngine::Dynamic(), {});
    }
    // Looks for this very popup by pointer, so other popups on the stack do not matter.
    static bool onStack() {
        const auto& stack = LumHost::UI::UIController::instance().popupUIStack().items();
        return std::ranges::find(stack, ConfirmReceiveInventoryPopupUIPanel::instance()) != stack.end();
    }
};

TEST_F(ConfirmReceiveInventoryPopupUIPanelTest, OneWalkShowsEveryEntryInOrderIncludingOnesQueuedMeanwhile) {
    EXPECT_FALSE(popup().enabled());  // built hidden
    EXPECT_EQ(text("bodyController.state"), "none");
    EXPECT_EQ(text("bodyController.currencyType.state"), "TotalCurrenyTypeNum");  // the count, past the last
    popup().EnqueueCash(500);
    popup().Enqueue("2xboost1h", IAPRewardType::boost, 2, "", "");
    popup().Enqueue("T3", IAPRewardType::tower, 3, "", "");
    // The first entry is already on display when this returns. The result stays open until the
    // last entry is confirmed.
    const auto walk = popup().ShowQueue();

    EXPECT_TRUE(onStack());
    EXPECT_EQ(text("bodyController.state"), "hardcurrency");
    EXPECT_EQ(text("bodyController.icon.spriteName"), "super_cash_1");
    EXPECT_EQ(text("itemName"), "SUPER_CASH");
    EXPECT_EQ(text("count"), "500");
    EXPECT_EQ(text("bundleName"), "");
    // Cash has nothing to use, so the button is off. It comes on for the boost that follows.
    EXPECT_FALSE(popup().get("useButton.enable").as<bool>());

    // The id's odd casing is deliberate test data: it must still resolve to GachaTicket, as the
    // state checked further down shows.
    popup().Enqueue("gachaTICKET", IAPRewardType::currency, 4, "", "");  // queued during the walk
    click("confirmButton");
    // Multiplier and duration are taken from the id: "2xboost1h" gives "x2" and "1h".
    EXPECT_EQ(text("bodyController.state"), "boost");
    EXPECT_EQ(text("itemName"), "2x Boost 1h");
    EXPECT_EQ(text("bodyController.icon.multiplier"), "x2");
    EXPECT_EQ(text("bodyController.duration"), "1h");
    EXPECT_EQ(text("bodyController.icon.spriteName"), "buff_8");
    EXPECT_TRUE(popup().get("useButton.enable").as<bool>());

    click("confirmButton");
    EXPECT_EQ(text("bodyController.state"), "tower");
    EXPECT_EQ(text("bodyController.towerName"), "TowerName_T3");
    EXPECT_EQ(text("bodyController.tower.spineModelName"), "tw03_ui");
    EXPECT_EQ(text("bodyController.tower.animationState"), "idle");
    EXPECT_EQ(text("count"), "3");

    click("confirmButton");
    EXPECT_EQ(text("bodyController.state"), "currency");
    EXPECT_EQ(text("itemName"), "GACHA_TICKET");
    EXPECT_EQ(text("bodyController.currencyType.state"), "GachaTicket");
    // The last entry is on display but not yet confirmed, so the walk is still open.
    EXPECT_FALSE(walk.isCompleted());

    // Confirming the last entry settles the walk with true, hides the popup and takes it off the
    // stack.
    click("confirmButton");
    ASSERT_TRUE(walk.isSuccess());
    EXPECT_TRUE(walk.value());
    EXPECT_FALSE(popup().enabled());
    EXPECT_FALSE(onStack());
    EXPECT_EQ(popup().queued(), 0u);
}

TEST_F(ConfirmReceiveInventoryPopupUIPanelTest, EntriesByKind) {
    struct Case {
        const char* name;
        std::string id;
        IAPRewardType type;
        std::string sprite;
        std::string displayName;
        std::optional<std::string> itemName;  // none: not queued
        std::string spriteShown;              // the icon's or the banner's sprite
        std::string count;
        // The single error line expected in the log, empty where none may appear.
        std::string error;
    };
    // Each case is queued with an amount of 2, yet subscription and daily reward show "1", as they
    // are not counted in pieces. A given display name wins over the id, except for the invasion
    // token, which keeps its own. The last three cases are refused, and the unknown tower is
    // dropped without an error line.
    const std::vector<Case> cases{
        {"instant cash", "InstantCash30m", IAPRewardType::instantcash, "", "", "30m Instant_Cash", "buff_3", "2", ""},
        {"chest", "RareChest", IAPRewardType::chest, "", "", "RareChest", "RareChest", "2", ""},
        {"subscription", "sub_month", IAPRewardType::subscription, "banner_sub", "", "sub_month", "banner_sub", "1", ""},
        {"daily reward", "daily7", IAPRewardType::dailyreward, "banner_day", "", "Name_daily7", "banner_day", "1", ""},
        {"given name", "RareChest", IAPRewardType::chest, "", "Shiny", "Shiny", "RareChest", "2", ""},
        {"invasion token replaces a name", "invasiontoken", IAPRewardType::currency, "", "Tokens", "INVASION_TOKEN",
         "", "2", ""},
        {"soft currency", "Soft", IAPRewardType::currency, "", "", std::nullopt, "", "", "Unhandled Currency Type: Soft"},
        {"bundle", "bundle1", IAPRewardType::bundle, "", "", std::nullopt, "", "",
         "Confirm Receive Inventory Popup UI RewardType Not Supported: bundle"},
        {"unknown tower", "T9", IAPRewardType::tower, "", "", std::nullopt, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what earlier cases logged, since the whole error list is compared below and not
        // just searched.
        log.clear();
        popup().Enqueue(c.id, c.type, 2, c.sprite, c.displayName);
        EXPECT_EQ(log.errors(), c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
        // A refused entry must leave the queue empty, and there is then nothing to walk through.
        if (!c.itemName) {
            EXPECT_EQ(popup().queued(), 0u);
            continue;
        }
        const auto walk = popup().ShowQueue();
        EXPECT_EQ(text("itemName"), *c.itemName);
        EXPECT_EQ(text("count"), c.count);
        const bool banner = c.type == IAPRewardType::subscription || c.type == IAPRewardType::dailyreward;
        // The invasion token case gives no sprite, so none is checked for it.
        if (!c.spriteShown.empty()) {
            EXPECT_EQ(text(banner ? "bodyController.banner.spriteName" : "bodyController.icon.spriteName"), c.spriteShown);
        }
        // Finishing the walk here empties the queue and hides the popup, so the next case starts
        // clean.
        click("confirmButton");
        EXPECT_TRUE(walk.isSuccess());
    }
}

TEST_F(ConfirmReceiveInventoryPopupUIPanelTest, ABundleShowsItsProductNameAboveEachItem) {
    BundleInfo bundle;
    bundle.bundleId = "bundle1";
    bundle.list = {{"SUPER_CASH", 100, IAPRewardType::hardcurrency, {}, ""},
                   {"bundle1", 1, IAPRewardType::bundle, {}, ""},  // no name: skipped
                   {"RareChest", 1, IAPRewardType::chest, {}, ""}};
    popup().Enqueue(bundle);
    // Three items go in and two are queued: the bundle inside the bundle is a kind the popup
    // refuses, and it does not stop the item after it.
    EXPECT_EQ(popup().queued(), 2u);
    const auto walk = popup().ShowQueue();
    for (const char* item : {"SUPER_CASH", "RareChest"}) {
        EXPECT_EQ(text("itemName"), item);
        // The name comes from the shop row whose product id equals the bundle id, and the popup
        // adds the colon.
        EXPECT_EQ(text("bundleName"), "Name_bundle1:");
        click("confirmButton");
    }
    EXPECT_TRUE(walk.isSuccess());
}

TEST_F(ConfirmReceiveInventoryPopupUIPanelTest, NothingShowsWhileTheQueueIsEmptyOrATutorialRuns) {
    // With nothing to show, the result is settled at once with false, so a caller waiting on it is
    // not left hanging.
    const auto empty = popup().ShowQueue();
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_FALSE(empty.value());

    shellGame().tutorialActive = [] { return true; };
    popup().EnqueueCash(5);
    const auto duringTutorial = popup().ShowQueue();
    ASSERT_TRUE(duringTutorial.isSuccess());
    EXPECT_FALSE(duringTutorial.value());
    EXPECT_FALSE(popup().enabled());
    EXPECT_EQ(popup().queued(), 1u);  // kept for later
}

TEST_F(ConfirmReceiveInventoryPopupUIPanelTest, CleaningUpDuringAWalkRejectsIt) {
    popup().EnqueueCash(1);
    popup().EnqueueCash(2);
    const auto walk = popup().ShowQueue();
    // A second call during a walk returns the same result and does not start over, so both callers
    // are settled together.
    EXPECT_EQ(popup().ShowQueue(), walk);  // the walk in progress
    popup().cleanUpAndHide();
    ASSERT_TRUE(walk.isFailure());
    try {
        // The stored exception has to be thrown again for its message to be read.
        std::rethrow_exception(walk.exception());
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Forced Clean Up");
    }
}

TEST_F(ConfirmReceiveInventoryPopupUIPanelTest, UseTakesTheReceivedStackOrMovesOnWithoutOne) {
    std::vector<std::string> used;
    ReceivedItemsNeighbours::instance().useItem = [&used](const BoostInventoryItemPtr& stack) {
        used.push_back(stack->id);
    };
    inventory().AddInventoryItem("InstantCash30m", InventoryItemType::InstantCash, 1);
    inventory().AddInventoryItem("2xboost1h", InventoryItemType::BoostItem, 1);
    popup().Enqueue("2xboost1h", IAPRewardType::boost, 1, "", "");
    // The inventory holds no such stack, so using this entry calls no hook but still moves on to
    // the next.
    popup().Enqueue("5xboost1h", IAPRewardType::boost, 1, "", "");  // no stack of it
    popup().Enqueue("InstantCash30m", IAPRewardType::instantcash, 1, "", "");
    const auto walk = popup().ShowQueue();
    // One click for each of the three entries. The hook sees the first and third, and the third
    // click also ends the walk.
    for (int i = 0; i < 3; ++i) click("useButton");
    EXPECT_EQ(used, (std::vector<std::string>{"2xboost1h", "InstantCash30m"}));
    EXPECT_TRUE(walk.isSuccess());
}

}  // namespace
}  // namespace Brask::Quarvel
