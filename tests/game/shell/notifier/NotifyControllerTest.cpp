/*
 * Checks the map of flags NotifyController keeps by key, the NotifierElement marks that show them
 * and the saved form of the map. Flags are raised and cleared through the one shared controller,
 * and marks built beforehand follow its changes. For saving, the map becomes a list of key and
 * flag pairs that survives a trip through bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/shell/notifier/NotifierElement.h"
#include "game/shell/notifier/NotifyController.h"
#include "platform/serialization/BinarySerializer.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::ElementsAre;

class NotifyControllerTest : public ShellTest::ShellFixture {
protected:
    static NotifyController& flags() { return NotifyController::instance(); }
};

TEST_F(NotifyControllerTest, ClearingANeverRaisedKeyDoesNotAddIt) {
    flags().DeactivateNotifier(NotifyController::GACHA);
    EXPECT_FALSE(flags().notifierMap().containsKey("gacha"));
    flags().ActivateNotifier(NotifyController::GACHA);
    flags().DeactivateNotifier(NotifyController::GACHA);
    // Starts as true, so the false read afterwards must come from the map: a cleared key keeps its
    // entry.
    NotifierFlag flag{true};
    ASSERT_TRUE(flags().notifierMap().tryGetValue("gacha", flag));
    EXPECT_FALSE(flag);
}

TEST_F(NotifyControllerTest, SavedFlagsLoadIntoAnEmptyMapAndReachTheMarks) {
    flags().ActivateNotifier(NotifyController::PRESTIGE);
    flags().ActivateNotifier(NotifyController::GACHA);
    flags().DeactivateNotifier(NotifyController::GACHA);
    const auto bytes = Platform::BinarySerializer::serialize(flags().saveNotifierDataToLocal());

    // The reset leaves the saved bytes as the only source. The marks are built before the load
    // because they show a flag only once it changes.
    NotifyController::resetForTests();
    const NotifierElement prestige(NotifyController::PRESTIGE);
    const NotifierElement gacha(NotifyController::GACHA);
    EXPECT_FALSE(prestige.enabled());
    flags().loadNotifierDataFromLocal(Platform::BinarySerializer::deserialize<std::vector<NotifierData>>(bytes));
    // The cleared flag is saved as well, and the entries keep the order in which they were first
    // raised.
    EXPECT_THAT(flags().saveNotifierDataToLocal(),
                ElementsAre(NotifierData{"prestige", true}, NotifierData{"gacha", false}));
    EXPECT_TRUE(prestige.enabled());
    EXPECT_FALSE(gacha.enabled());

    // No entry: nothing changes, no error.
    flags().loadNotifierDataFromLocal(std::nullopt);
    EXPECT_EQ(flags().notifierMap().count(), 2);
}

TEST_F(NotifyControllerTest, MarksFollowChangesButNotRemovals) {
    flags().ActivateNotifier(NotifyController::WORLD_2);
    const NotifierElement mark(NotifyController::WORLD_2);
    // Flags already up show only once they change.
    EXPECT_FALSE(mark.enabled());
    // A change to another key is enough to make the mark read its own flag, which has been up
    // since the start.
    flags().ActivateNotifier(NotifyController::SPACESHIP);
    EXPECT_TRUE(mark.enabled());
    // Emptying the map does not reach the marks, so this one goes on showing a flag that has no
    // entry.
    flags().resetNotifierData();
    EXPECT_TRUE(mark.enabled());
    EXPECT_EQ(flags().notifierMap().count(), 0);
    // WORLD_2 has no entry by now. Once the mark looks again, a missing key counts as down.
    flags().DeactivateNotifier(NotifyController::WORLD_2);
    flags().ActivateNotifier(NotifyController::EXPEDITION);
    EXPECT_FALSE(mark.enabled());
}

TEST_F(NotifyControllerTest, OnlyWorldMapFlagsCallForTheWorldArrow) {
    // These two stay up for the whole test, so each false in the loop also shows that they do not
    // count.
    flags().ActivateNotifier(NotifyController::BOUNTY_MISSION);
    flags().ActivateNotifier(NotifyController::GALLERY);
    EXPECT_FALSE(flags().ShouldNotifyWorld());
    for (const char* key : {NotifyController::PRESTIGE, NotifyController::WORLD_2, NotifyController::SPACESHIP,
                            NotifyController::EXPEDITION}) {
        flags().ActivateNotifier(key);
        EXPECT_TRUE(flags().ShouldNotifyWorld()) << key;
        flags().DeactivateNotifier(key);
        EXPECT_FALSE(flags().ShouldNotifyWorld()) << key;
    }
}

}  // namespace
