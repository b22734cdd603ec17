#pragma once

namespace Tolvenar {

// The first-run tutorial in the program: its components known to the
// tutorial panel's template, its model attached as "TutorialUI", and the
// seams through which the shell, the start-up and the mine ask whether it
// runs, start it and force its end. Call before the game's root is made.
struct TutorialWiring {
    static void install();
};

}  // namespace Tolvenar
