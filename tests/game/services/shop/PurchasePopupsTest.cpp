/*
 * Drives the shop popups through their singleton instances and checks what they show, whether they
 * sit on the popup stack and how a request is settled. The fixture fills the product, bundle and
 * tower tables. A test then opens a popup with inquire(), reads its values by dotted key and
 * invokes its button callbacks directly. For the confirmation and bundle popups, inquire() returns
 * an answer that stays open until a click or a clean-up settles it. Popups, tables and profile
 * data are shared across tests, so the fixture resets the shared state both before and after each
 * one.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/host/time/SynchronizedTime.h"
#include "framework/ui/element/PopupUIStack.h"
#include "framework/ui/panel/UIController.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/profile/UserProfileController.h"
#include "game/services/misc/MiscDataController.h"
#include "game/services/shop/popups/BundleContentUIPanel.h"
#include "game/services/shop/popups/ConfirmPurchasePopupUIPanel.h"
#include "game/services/shop/popups/PackagePopupUIPanel.h"
#include "game/services/shop/popups/SubscriptionOverviewPopupUIPanel.h"
#include "game/shell/data/rows/BundleInfo.h"
#include "game/shell/data/rows/IapInfo.h"
#include "tests/game/profile/inventory/InventoryFixture.h"
#include "tests/game/services/FailureText.h"
#include "tests/game/services/ServicesSingletons.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::datastructure::LocalizationKey;

// The inventory fixture with tower "T3" (named "TowerName_T3", model
// "tw03_ui", icon "tw03_icon", rarity 4), a few product rows and the
// package bundles "popuppackage0" to "popuppackage4". Texts read as their keys.
class PurchasePopupsTest : public InventoryTest::InventoryFixture {
protected:
    PurchasePopupsTest() {
        // The tables are singletons that outlive a test, so they are emptied before the rows below
        // go in. Resetting any later would drop those rows again.
        ServicesTest::resetServicesSingletons();
        IapInfoManager::resetForTests();
        BundleInfoManager::resetForTests();
        TowerInfo tower;
        tower.towerId = "T3";
        tower.displayName = LocalizationKey("TowerName_T3");
        tower.uiModelName = "tw03_ui";
        tower.iconName = "tw03_icon";
        tower.rarity = 4;
        TowerInfoManager::instance()->add(std::make_shared<const TowerInfo>(tower));
        addProduct(product("SUPER_CASH_100", IAPRewardType::hardcurrency, IAPCostType::USD, "1.99", 100, "super_cash_2"));
        addProduct(product("IT_T3", IAPRewardType::tower, IAPCostType::InvasionToken, "300", 1, ""));
        addProduct(product("vip30", IAPRewardType::subscription, IAPCostType::USD, "9.99", 1, "vip_banner"));
        addProduct(product("daily7", IAPRewardType::dailyreward, IAPCostType::USD, "4.99", 1, "daily_banner",
                           IAPUICategory::DailyDelivery));
        // The index becomes both the id's suffix and the bundleImageType, so a package can be told
        // by its picture: "popuppackage3" is expected to show "iap_bundle_3".
        for (int i = 0; i < 5; ++i) {
            const std::string id = "popuppackage" + std::to_string(i);
            // Each bundle needs a product row of the same id. BundleInfo gets no name or price
            // here, and the bundle popup is expected to show "Name_popuppackage3" and "$2.99",
            // which come from this row.
            addProduct(product(id, IAPRewardType::bundle, IAPCostType::USD, "2.99", 1, ""));
            BundleInfo bundle;
            bundle.bundleId = id;
            bundle.bundleImageType = i;
            bundle.list = {{"SUPER_CASH", 50, IAPRewardType::hardcurrency, LocalizationKey("SUPER_CASH"), ""}};
            BundleInfoManager::instance()->add(std::make_shared<const BundleInfo>(bundle));
        }
        IapInfoManager::instance()->onLoadComplete();
    }
    // Clears the popup stack too, because several tests end with a popup still open. The clean-up
    // test, for instance, leaves its last "vip30" request pending.
    ~PurchasePopupsTest() override {
        LumHost::UI::PopupUIStack::resetForTests();
        ServicesTest::resetServicesSingletons();
        IapInfoManager::resetForTests();
        BundleInfoManager::resetForTests();
    }

    // Derives both text keys from the id, so "vip30" gets "Name_vip30" and "Description_vip30",
    // and a test can write the expected text from the id alone. It only builds the row;
    // addProduct() puts it into the table.
    static IapInfo product(const std::string& id, IAPRewardType reward, IAPCostType cost, const std::string& price,
                           std::int32_t amount, const std::string& sprite,
                           IAPUICategory category = IAPUICategory::Others) {
        IapInfo row;
        row.productId = id;
        row.rewardType = reward;
        row.costType = cost;
        row.cost = price;
        row.amount = amount;
        row.spriteName = sprite;
        row.UIcategory = category;
        row.displayNameKey = LocalizationKey("Name_" + id);
        row.displayDescriptionKey = LocalizationKey("Description_" + id);
        return row;
    }
    static void addProduct(const IapInfo& row) { IapInfoManager::instance()->add(std::make_shared<const IapInfo>(row)); }
    // Dereferences the look-up without a check, so the id must be one the constructor added. The
    // reference points at the table's own row and must not be used after the table is reset.
    static const IapInfo& row(const std::string& id) { return *IapInfoManager::instance()->get(id); }

    // Converts the bound value to text, so numbers compare as strings too, as with "100" for an
    // amount. The template keyword before as is required because the type that get() returns
    // depends on Panel.
    template <class Panel>
    static std::string text(const Panel& panel, const std::string& key) {
        return panel.get(key).template as<std::string>();
    }
    // Fetches the callback bound under the button's key and calls it with empty arguments. No
    // input or layout is involved, so the handler runs even when the popup is already closed,
    // which the first test relies on for its late back click.
    template <class Panel>
    static void click(const Panel& panel, const std::string& button) {
        LumHost::UI::unboxCallback(panel.get(button + ".leftClickCallback"))(LumEngine::Dynamic(), {});
    }
    // Compares pointers, so it asks whether this very instance is on the stack, not whether some
    // popup of the same kind is.
    template <class Panel>
    static bool onStack(const std::shared_ptr<Panel>& panel) {
        const auto& stack = LumHost::UI::UIController::instance().popupUIStack().items();
        return std::ranges::find(stack, panel) != stack.end();
    }
    static ConfirmPurchasePopupUIPanel& confirm() { return *ConfirmPurchasePopupUIPanel::instance(); }
    static BundleContentUIPanel& bundlePopup() { return *BundleContentUIPanel::instance(); }
};

// The popup holds one pending answer at a time. A second request comes back already failed and
// leaves the first one's texts and answer alone. Once a click has answered, the popup accepts
// requests again, as the later "vip30" request shows.
TEST_F(PurchasePopupsTest, AConfirmationAnswersOnceAndASecondRequestWhilePendingFails) {
    const auto answer = confirm().inquire(row("SUPER_CASH_100"));
    EXPECT_TRUE(onStack(ConfirmPurchasePopupUIPanel::instance()));
    const auto second = confirm().inquire(row("vip30"));
    ASSERT_TRUE(second.isFailure());
    EXPECT_EQ(ServicesTest::failureOf(second), "Duplicated Purchase Confirmation Request");
    EXPECT_EQ(text(confirm(), "state.state"), "hardcurrency");  // the second changed nothing

    click(confirm(), "confirmButton");
    click(confirm(), "backButton");  // no pending answer any more: nothing
    ASSERT_TRUE(answer.isSuccess());
    // Still true although the back button was clicked afterwards: the first click settles the
    // answer for good.
    EXPECT_TRUE(answer.value());
    EXPECT_FALSE(onStack(ConfirmPurchasePopupUIPanel::instance()));

    const auto declined = confirm().inquire(row("vip30"));
    click(confirm(), "backButton");
    ASSERT_TRUE(declined.isSuccess());
    EXPECT_FALSE(declined.value());
}

// One popup instance serves every row, and a tower row is expected to leave the amount and
// multiplier empty. Without clearing on hide, the "100" of the earlier row would still stand
// beside the tower.
TEST_F(PurchasePopupsTest, HidingClearsEveryTextSoATowerRowAfterAHardCurrencyRowShowsNoneOfIt) {
    (void)confirm().inquire(row("SUPER_CASH_100"));
    EXPECT_EQ(text(confirm(), "state.amount"), "100");
    EXPECT_EQ(text(confirm(), "state.image.spriteName"), "super_cash_2");
    EXPECT_EQ(text(confirm(), "cost.state"), "USD");
    EXPECT_EQ(text(confirm(), "cost.cost"), "$1.99");  // the store is not set up here
    click(confirm(), "confirmButton");

    (void)confirm().inquire(row("IT_T3"));
    EXPECT_EQ(text(confirm(), "state.state"), "tower");
    EXPECT_EQ(text(confirm(), "state.amount"), "");
    EXPECT_EQ(text(confirm(), "state.image.multiplier"), "");
    // The name comes from the tower table, not from the product row, whose own key would read
    // "Name_IT_T3". The look-up has to leave out the "IT_" prefix of the product id to find tower
    // "T3".
    EXPECT_EQ(text(confirm(), "state.name"), "TowerName_T3");
    EXPECT_EQ(text(confirm(), "state.tower.spineModelName"), "tw03_ui");
    EXPECT_EQ(text(confirm(), "cost.state"), "InvasionToken");
    EXPECT_EQ(text(confirm(), "cost.cost"), "300");
    click(confirm(), "backButton");
    // Read after the back button, so declining must clear the texts just as confirming did above.
    EXPECT_EQ(text(confirm(), "state.name"), "");
    EXPECT_EQ(text(confirm(), "state.tower.spineModelName"), "");
}

// Each case opens the popup anew and checks one text, so a row listed with two keys is shown
// twice.
TEST_F(PurchasePopupsTest, TheConfirmationFillsByRewardTypeAndLogsAnUnsupportedCost) {
    struct Case {
        IapInfo info;
        std::string key;
        std::string shown;
    };
    // The boost's texts come from its id: "3xboost1h" reads as multiplier "x3" and amount "1h",
    // while the row's own amount of 1 does not appear.
    IapInfo boost = product("3xboost1h", IAPRewardType::boost, IAPCostType::HardCurrency, "40", 1, "buff_9");
    IapInfo free = product("NO_chest", IAPRewardType::chest, IAPCostType::None, "", 1, "chest_pic");
    const std::vector<Case> cases{
        {boost, "state.amount", "1h"},
        {boost, "state.image.multiplier", "x3"},
        {boost, "cost.cost", "40"},
        {row("vip30"), "state.description", "Description_vip30"},
        {row("vip30"), "state.banner.spriteName", "vip_banner"},
        {free, "state.name", "Name_NO_chest"},
        {free, "cost.cost", ""},
    };
    // Cleared so that the count after the loop covers only the popups opened in it.
    log.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info.productId + " " + c.key);
        (void)confirm().inquire(c.info);
        EXPECT_EQ(text(confirm(), c.key), c.shown);
        // Needed in every round: a request left pending would make the next inquire() fail, and
        // the popup would keep showing the previous row.
        confirm().cleanUpAndHide();
    }
    // The row with cost type None stands in two cases and logs once per opening, which makes two.
    // The dollar and hard currency rows must not add to it.
    EXPECT_EQ(std::ranges::count(log.errors(), std::string("Unsupported cost Type: None")), 2);
}

// A forced clean-up fails the pending answer instead of answering false, so a caller can tell it
// from a player who declined.
TEST_F(PurchasePopupsTest, ACleanUpRejectsThePendingAnswersOfBothPopups) {
    const auto confirmation = confirm().inquire(row("SUPER_CASH_100"));
    const auto bundle = bundlePopup().inquire(*BundleInfoManager::instance()->get("popuppackage1"));
    confirm().cleanUp();
    bundlePopup().cleanUp();
    ASSERT_TRUE(confirmation.isFailure());
    EXPECT_EQ(ServicesTest::failureOf(confirmation), "Forced Clean Up");
    ASSERT_TRUE(bundle.isFailure());
    EXPECT_EQ(ServicesTest::failureOf(bundle), "Forced Clean Up");
    // A fresh request is possible again.
    EXPECT_FALSE(confirm().inquire(row("vip30")).isCompleted());
}

// The background type picks the gradient and the tile, and both gold types share one gradient. The
// bundle picture, name and price must stay the same whichever background is used.
TEST_F(PurchasePopupsTest, TheBundlePopupShowsItsPicturesByBackgroundType) {
    struct Case {
        bundleBackgroundImageType background;
        std::string gradient;
        std::string tile;
    };
    const std::vector<Case> cases{
        {bundleBackgroundImageType::BlueSilverCoins, "chest_gradient", "iap_bundle_bg_1"},
        {bundleBackgroundImageType::GoldIdleCash, "chest_gradienyellow", "iap_bundle_bg_2"},
        {bundleBackgroundImageType::GoldSuperCash, "chest_gradienyellow", "iap_bundle_bg_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        // Works on a copy, since the table holds const rows. Each round therefore starts from the
        // unchanged row and differs only in its background.
        BundleInfo bundle = *BundleInfoManager::instance()->get("popuppackage3");
        bundle.backgroundImageType = c.background;
        const auto answer = bundlePopup().inquire(bundle);
        EXPECT_EQ(text(bundlePopup(), "gradient.spriteName"), c.gradient);
        EXPECT_EQ(text(bundlePopup(), "bg.spriteName"), c.tile);
        EXPECT_EQ(text(bundlePopup(), "bundleImage.spriteName"), "iap_bundle_3");
        EXPECT_EQ(text(bundlePopup(), "bundleName"), "Name_popuppackage3");
        EXPECT_EQ(text(bundlePopup(), "buyBtn.cost"), "$2.99");
        // Settles this round's answer as true, so no request is left open when the next round
        // calls inquire().
        click(bundlePopup(), "buyBtn");
        ASSERT_TRUE(answer.isSuccess());
        EXPECT_TRUE(answer.value());
    }
}

// Opens a bundle with one item of each kind and checks how each is drawn. For boosts the id
// decides the texts: "3xboost1h" gives the name "3Boost1H" and "x3", not the display key "Boost".
// Its picture state is a value of its own, here "x2". "vip30" shows "x30" although its amount is
// 1.
TEST_F(PurchasePopupsTest, BundleItemsShowTheirPictureNameAndMultiplierByItemType) {
    struct Case {
        BundleItemInfo item;
        std::string picture;  // "itemPic"'s state, "" where hidden
        std::string name;
        std::string multiplier;
    };
    const std::vector<Case> cases{
        {{"3xboost1h", 2, IAPRewardType::boost, LocalizationKey("Boost"), ""}, "x2", "3Boost1H", "x3"},
        {{"5xboost30m", 1, IAPRewardType::boost, LocalizationKey("Boost"), ""}, "x5", "5Boost30M", "x5"},
        {{"LegendaryChest", 1, IAPRewardType::chest, LocalizationKey("Chest"), ""}, "legendarychest", "Chest", ""},
        {{"vip30", 1, IAPRewardType::subscription, LocalizationKey("VIP"), ""}, "subscription", "VIP", "x30"},
        // The text table's own look-up of the product id (its answer for a key it lacks), not the display key.
        {{"noads", 1, IAPRewardType::nonconsumable, LocalizationKey("Shown"), ""}, "nonconsumable", "ERROR: noads", ""},
        {{"SUPER_CASH", 500, IAPRewardType::hardcurrency, LocalizationKey("SUPER_CASH"), ""}, "hardcurrency",
         "SUPER_CASH", ""},
    };
    BundleInfo bundle;
    // This id has a product row in the fixture, which is where the popup finds the name and price;
    // the list of items is the test's own.
    bundle.bundleId = "popuppackage0";
    for (const Case& c : cases) bundle.list.push_back(c.item);
    // The tower goes last because it follows other rules than the cases. With six cases it sits at
    // index 6, and the sequence holds seven items.
    bundle.list.push_back({"T3", 1, IAPRewardType::tower, LocalizationKey("T3"), ""});
    (void)bundlePopup().inquire(bundle);
    // The items keep the order of the bundle's list, so index i belongs to cases[i].
    const auto& items = *bundlePopup().bundleItemSeq()->sequence();
    ASSERT_EQ(items.count(), static_cast<std::int32_t>(cases.size()) + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].item.productId);
        const BundleItem& item = *items.get(static_cast<std::int32_t>(i));
        EXPECT_EQ(text(item, "itemPic.state"), cases[i].picture);
        EXPECT_EQ(text(item, "name"), cases[i].name);
        EXPECT_EQ(text(item, "itemPic.multiplier"), cases[i].multiplier);
        EXPECT_EQ(text(item, "frame.spriteName"), "profile_frame");
        EXPECT_FALSE(item.rarity()->enabled());
    }
    const BundleItem& tower = *items.get(static_cast<std::int32_t>(cases.size()));
    // A tower's icon takes the place of the frame picture, so the separate item picture is
    // switched off. The rarity mark is shown only here, and its state "rarity4" carries the
    // tower's rarity of 4.
    EXPECT_FALSE(tower.bundleItemIconSprite()->enabled());
    EXPECT_EQ(text(tower, "frame.spriteName"), "tw03_icon");
    EXPECT_TRUE(tower.rarity()->enabled());
    EXPECT_EQ(text(tower, "frame.rarity.state"), "rarity4");
}

// UpdateSeq() is called by hand just once, while no subscription is held. The later entries have
// to arrive through the purchase record change alone.
TEST_F(PurchasePopupsTest, TheOverviewListsTheHeldSubscriptionsFromTheNextPurchaseRecordChange) {
    auto& overview = *SubscriptionOverviewPopupUIPanel::instance();
    overview.UpdateSeq();
    EXPECT_EQ(text(overview, "State.state"), "inactive");
    EXPECT_EQ(overview.subscripionInfoSeq()->count(), 0);

    const Platform::DateTime end = Platform::DateTime::fromCalendar(2031, 3, 7, 12, 0, 0);
    profile().UpdateSubscriptionEndTime("vip30", end);
    EXPECT_EQ(text(overview, "State.state"), "active");
    ASSERT_EQ(overview.subscripionInfoSeq()->count(), 1);
    EXPECT_EQ(overview.subscripionInfoSeq()->get(0).productId, "vip30");

    // A daily delivery counts too, in file order.
    profile().UpdateSubscriptionEndTime("daily7", end);
    ASSERT_EQ(overview.subscripionInfoSeq()->count(), 2);
    EXPECT_EQ(overview.subscripionInfoSeq()->get(1).productId, "daily7");
}

TEST_F(PurchasePopupsTest, TheOverviewItemShowsItsRowAndEndDate) {
    const Platform::DateTime end = Platform::DateTime::fromCalendar(2031, 3, 7, 12, 0, 0);
    // Stored before the item is created. The item is given only the product row, which has no end
    // date, so the date must come from the profile.
    profile().UpdateSubscriptionEndTime("vip30", end);
    const auto item = SubscriptionOverviewItem::create(row("vip30"));
    EXPECT_EQ(text(*item, "icon.spriteName"), "vip_banner");
    EXPECT_EQ(text(*item, "name"), "Name_vip30");
    EXPECT_EQ(text(*item, "description"), "Description_vip30");
    // The item shows the end in local time, month first and padded with zeros. A fixed
    // "03/07/2031" would fail in a time zone where that moment falls on a neighbouring day.
    const Platform::DateTime local = end.toLocalTime();
    EXPECT_EQ(text(*item, "date"), fmt::format("{:02}/{:02}/{:04}", local.month(), local.day(), local.year()));
}

// The package offer: due once the last answer lies more than 2 hours back.
class PackagePopupTest : public PurchasePopupsTest {
protected:
    // Runs after the base constructor has reset the services. The last answer is set 3 hours back,
    // past the 2 hour wait, so the first inquire() of a test finds the offer due.
    PackagePopupTest() {
        MiscRecord due;
        due.lastPopupTime = SynchronizedTime::now() - Platform::TimeSpan::fromHours(3);
        MiscDataController::instance().setRecord(due);
    }
    static PackagePopupUIPanel& popup() { return *PackagePopupUIPanel::instance(); }
};

// Bought packages are skipped in index order: with 0 and 1 bought, the offer is package 2, and the
// index, the frame state and the bundle id must all agree on it.
TEST_F(PackagePopupTest, TheNextPackageNotBoughtIsOfferedByItsPicture) {
    for (const char* bought : {"popuppackage0", "popuppackage1"}) profile().BuyLimitedPurchaseIAP(bought);
    popup().inquire();
    EXPECT_TRUE(onStack(PackagePopupUIPanel::instance()));
    EXPECT_EQ(popup().packageIndex(), 2);
    EXPECT_EQ(text(popup(), "frame.state"), "2");
    EXPECT_EQ(popup().info().bundleId, "popuppackage2");
}

// The offer is due here, so the popup stays closed only because all five packages have been
// bought.
TEST_F(PackagePopupTest, WithEveryPackageBoughtNothingShows) {
    for (int i = 0; i < 5; ++i) profile().BuyLimitedPurchaseIAP("popuppackage" + std::to_string(i));
    popup().inquire();
    EXPECT_FALSE(onStack(PackagePopupUIPanel::instance()));
}

TEST_F(PackagePopupTest, CancelStampsTheOfferSoItIsNotDueAgainAtOnce) {
    popup().inquire();
    ASSERT_TRUE(onStack(PackagePopupUIPanel::instance()));
    click(popup(), "frame.cancelButton");
    EXPECT_FALSE(onStack(PackagePopupUIPanel::instance()));
    // Comparing for equality works only while the clock stands still between the click and this
    // line.
    EXPECT_EQ(MiscDataController::instance().record().lastPopupTime, SynchronizedTime::now());
    // No package has been bought, so one is still on offer, but the last answer now lies 0 hours
    // back and the 2 hour wait keeps the popup closed.
    popup().inquire();
    EXPECT_FALSE(onStack(PackagePopupUIPanel::instance()));
}

// The open button hands over from the package popup to the bundle popup. The bundle popup asks for
// the purchase itself, so no confirmation popup may appear on top of it.
TEST_F(PackagePopupTest, OpenShowsTheBundleWithoutAConfirmationAndCancellingItBuysNothing) {
    popup().inquire();
    click(popup(), "frame.openButton");
    EXPECT_FALSE(onStack(PackagePopupUIPanel::instance()));
    EXPECT_TRUE(onStack(BundleContentUIPanel::instance()));
    EXPECT_FALSE(onStack(ConfirmPurchasePopupUIPanel::instance()));
    EXPECT_EQ(text(bundlePopup(), "bundleName"), "Name_popuppackage0");
    // Opening counts as an answer as well: the time is stamped already, before the player buys or
    // cancels the bundle.
    EXPECT_EQ(MiscDataController::instance().record().lastPopupTime, SynchronizedTime::now());
    click(bundlePopup(), "cancel");
    EXPECT_FALSE(onStack(BundleContentUIPanel::instance()));
    EXPECT_EQ(profile().GetIAPPurchasedTimes("popuppackage0"), 0);
}

}  // namespace
}  // namespace Brask::Quarvel
