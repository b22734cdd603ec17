#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/services/shop/IAPController.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using Brask::Quarvel::IAPController;
using ::testing::HasSubstr;
using ::testing::Not;

// The sample save "mine" with the in-app store stand-in.
class StorePlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    StorePlayTest() : SampleMinePlay("store-play", "wait 5", false, true) {}
};

TEST_F(StorePlayTest, TheStoreIsSetUpAfterTheLoadAndItsDialogIsAnsweredByThePlayCommand) {
    ASSERT_THAT(started, HasSubstr("state: Quarvel_Battle\n"));
    ASSERT_NE(session().store(), nullptr);
    ASSERT_TRUE(IAPController::instance().IsInitialized());
    EXPECT_EQ(IAPController::instance().FetchProductLocalizedPrice("hardcurrency_small"), "$0.99");
    // The yen sign is written as its two UTF-8 bytes. The literal is split after them because a
    // hex escape takes in every hex digit that follows, and the "2" would become part of it.
    EXPECT_EQ(IAPController::instance().FetchProductLocalizedPrice("hardcurrency_large"), "\xC2\xA5" "2,980");
    EXPECT_EQ(play("store pay"), "no store dialog is open\n");
    EXPECT_THAT(play("store refund"), HasSubstr("store pay | store cancel | store fail"));

    IAPController::instance().BuyProductID("hardcurrency_small");
    // The purchase was started in code, not by a tap, so a command that waits no time is used to
    // print the screen with the dialog.
    const std::string open = play("wait 0");
    EXPECT_THAT(open, HasSubstr("store: hardcurrency_small $0.99 (pay, cancel or fail)\n"));
    EXPECT_TRUE(IAPController::instance().purchaseInProgress());
    const std::string cancelled = play("store cancel");
    EXPECT_THAT(cancelled, Not(HasSubstr("store: ")));
    EXPECT_FALSE(IAPController::instance().purchaseInProgress());
    EXPECT_TRUE(IAPController::instance().deliveredTransactions().empty());

    IAPController::instance().BuyProductID("hardcurrency_small");
    const std::string paid = play("store pay");
    EXPECT_THAT(paid, Not(HasSubstr("store: ")));
    EXPECT_EQ(IAPController::instance().deliveredTransactions().size(), 1u);
    // Finished once its save completed.
    EXPECT_THAT(play("wait 2"), Not(HasSubstr("log: ")));
    EXPECT_TRUE(session().store()->unfinished().empty());
    // The braced list needs pointers of one type; as_const makes the first a pointer to const like
    // the others.
    for (const std::string* shown : {&std::as_const(started), &open, &cancelled, &paid})
        EXPECT_THAT(*shown, Not(HasSubstr("log: ")));

    // The next run knows the delivered purchase from its save: a restore gives nothing.
    const std::string again = restart("wait 5");
    ASSERT_TRUE(IAPController::instance().IsInitialized());
    EXPECT_EQ(IAPController::instance().deliveredTransactions().size(), 1u);
    IAPController::instance().RestorePurchase();
    EXPECT_THAT(play("wait 1"), Not(HasSubstr("log: ")));
    // Still one transaction: the restore added no second delivery.
    EXPECT_EQ(IAPController::instance().deliveredTransactions().size(), 1u);
}

TEST(StorelessPlayTest, WithoutTheStoreFlagThereIsNoStore) {
    AppTest::SampleMinePlay run("storeless-play", "wait 5");
    EXPECT_EQ(run.session().store(), nullptr);
    EXPECT_FALSE(IAPController::instance().IsInitialized());
    // With no store to ask, the controller gives a dollar price, where the store run above gives
    // yen for the same product.
    EXPECT_EQ(IAPController::instance().FetchProductLocalizedPrice("hardcurrency_large"), "$19.99");
    EXPECT_EQ(run.play("store pay"), "the game runs without a store (start it with --store)\n");
}

}  // namespace
