#pragma once

namespace ScreenTest {

// The sale and hire tables of the sample data, loaded. A unit of its own:
// reading rows is most of what the inventory fixture costs to build.
void loadInventoryTables();

}  // namespace ScreenTest
