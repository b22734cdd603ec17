#pragma once

namespace AppTest {

// Every singleton a session fills, fresh, so that sessions in one process
// start as separate runs of the program would.
void resetSessionSingletons();

}  // namespace AppTest
