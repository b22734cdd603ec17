#pragma once

namespace WorldMapTest {

// The texts and the daily limits of the sample game, the day's limits full.
void loadWorldMapTables();

}  // namespace WorldMapTest
