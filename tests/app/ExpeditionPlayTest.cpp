#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/profile/UserProfileController.h"
#include "game/screens/expedition/ExpeditionController.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::Not;

// A session on the build's assets and the sample save "mine", whose
// expedition door is open with three expeditions drawn, started up to the mine.
class ExpeditionPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    ExpeditionPlayTest() : SampleMinePlay("expedition-play", "wait 5") {}

    static UserProfileController& profile() { return UserProfileController::instance(); }
};

TEST_F(ExpeditionPlayTest, AnExpeditionRunsPastItsEndAndIsCollectedThroughTheReceivedItemsIntoANewList) {
    (void)played("tap map");
    const std::string offered = played("tap expeditionBtn");
    EXPECT_THAT(offered, HasSubstr("state: Quarvel_Expedition\n"));
    EXPECT_THAT(offered, HasSubstr("panel: expedition_panel\n"));
    // Each card's start button is named by the first text that tells the cards apart.
    EXPECT_THAT(offered, HasSubstr("  button: common expedition/start_btn\n"));
    EXPECT_THAT(offered, HasSubstr("  text: refreshCount: \"free redraws 1\"\n"));
    ASSERT_EQ(profile().expeditionRecordCollection->count(), 3);

    const std::string running = played("tap start_btn#1");
    EXPECT_THAT(running, HasSubstr("  text: expeditionTimer: \""));
    EXPECT_THAT(running, HasSubstr("  button: btn_speed_up\n"));
    const auto started = profile().GetActiveExpedition();
    ASSERT_TRUE(started);

    // Closed past its end: the return pays the idle cash, the map's door leads back.
    EXPECT_THAT(played(fmt::format("away {}", started->durationInSeconds + 60)),
                HasSubstr("state: Quarvel_IdleCashGain\n"));
    (void)played("tap collect");
    (void)played("tap map");
    // Every draw from here takes the first choice: two rewards of 15 hard currency.
    ExpeditionController::instance().setGenerator([](std::int32_t) { return 0; });
    const std::string ended = played("tap expeditionBtn");
    EXPECT_THAT(ended, HasSubstr("  button: collectBtn\n"));
    EXPECT_THAT(ended, HasSubstr("  text: hc_amount: \"15 gems\"\n"));

    const mpz_class hard = profile().getCurrencyMoney(CurrencyType::Hard);
    const std::string collected = played("tap collectBtn");
    EXPECT_THAT(collected, HasSubstr("popup: confirmation_receive_inventory_popup_panel\n"));
    EXPECT_THAT(collected, HasSubstr("panel: expedition_panel (beneath a popup)\n"));
    EXPECT_EQ(profile().getCurrencyMoney(CurrencyType::Hard), hard + 30);
    EXPECT_EQ(profile().GetActiveExpedition(), nullptr);
    ASSERT_EQ(profile().expeditionRecordCollection->count(), 3);
    EXPECT_NE(profile().expeditionRecordCollection->get(0), started);

    (void)played("tap confirmButton");
    const std::string list = played("tap confirmButton");
    EXPECT_THAT(list, Not(HasSubstr("popup: ")));
    EXPECT_THAT(list, HasSubstr("  button: start_btn#3\n"));  // three cards alike
    EXPECT_THAT(played("back"), HasSubstr("state: Quarvel_WorldMap\n"));
    EXPECT_THAT(all, Not(HasSubstr("log: ")));
}

}  // namespace
