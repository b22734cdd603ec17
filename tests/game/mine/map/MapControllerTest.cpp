#include <gtest/gtest.h>

#include "game/mine/map/MapController.h"
#include "game/mine/map/MapUIPanel.h"
#include "game/mine/root/GameForMine.h"
#include "game/mine/root/StationsWiring.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/support/PanelKeys.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;

class MapControllerTest : public MineFixture {};

TEST_F(MapControllerTest, TheMineBackgroundShowsTheCurrentWorldThroughTheRootsSeam) {
    installStationSeams();
    fillPools();
    ASSERT_TRUE(makeRoot());
    ASSERT_TRUE(MapController::instance());
    profile().SetMapID("3");
    GameForMine::instance().worldMap.initialize();
    EXPECT_EQ(PanelTest::text(*MapUIPanel::instance(), "bg.spriteName"), "map_3_bg");
    // Start and clear leave it.
    GameForMine::instance().worldMap.start();
    GameForMine::instance().worldMap.clear();
    EXPECT_EQ(PanelTest::text(*MapUIPanel::instance(), "bg.spriteName"), "map_3_bg");
}

}  // namespace
}  // namespace MineTest
