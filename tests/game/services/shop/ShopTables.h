#pragma once

namespace ServicesTest {

// The sample product, bundle, daily-reward and text tables, from data/tables.
void loadShopTables();
// Those tables empty again.
void resetShopTables();

}  // namespace ServicesTest
