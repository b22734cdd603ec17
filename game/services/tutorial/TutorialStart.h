#pragma once

namespace Brask::Quarvel {

// The start-up check's half that runs once the mine is ready
// (`DevTutorialCheckState.StartTutorialController`): with the tutorial on
// and a step due (the last recorded + 1, at most 16) and the tutorial panel
// loaded, shows the panel and starts the controller at the step of that
// number; otherwise the game enters `Quarvel_Battle`. Main thread only.
void startTutorialController();

}  // namespace Brask::Quarvel
