#pragma once

namespace ExpeditionTest {

// The texts, the daily limits (the day's full) and the expedition table of the sample game.
void loadExpeditionTables();

}  // namespace ExpeditionTest
