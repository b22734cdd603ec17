/*
 * Checks that initialising the root shows the background of the profile's current map, and that
 * starting and clearing the mine leave it alone.
 */
#include <gtest/gtest.h>

#include "game/mine/map/MapController.h"
#include "game/mine/map/MapUIPanel.h"
#include "tests/game/mine/StationFixture.h"
#include "tests/support/PanelKeys.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;

class MapControllerTest : public StationFixture {};

TEST_F(MapControllerTest, TheMineBackgroundShowsTheCurrentWorldThroughTheRoot) {
    fillPools();
    // The root is made by hand, without buildMine, so that map "3" can be set before initialize.
    root = makeRoot();
    ASSERT_TRUE(root);
    ASSERT_TRUE(MapController::instance());
    profile().SetMapID("3");
    root->initialize();
    EXPECT_EQ(PanelTest::text(*MapUIPanel::instance(), "bg.spriteName"), "map_3_bg");
    // Start and clear leave it.
    root->start_();
    root->clear();
    EXPECT_EQ(PanelTest::text(*MapUIPanel::instance(), "bg.spriteName"), "map_3_bg");
}

}  // namespace
}  // namespace MineTest
