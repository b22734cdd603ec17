#pragma once

namespace Brask::Quarvel {

// Makes the tutorial's components known to templates by class name: its
// machine, its controller and the steps built so far. Once at start-up;
// again changes nothing.
void addTutorialComponentTypes();

}  // namespace Brask::Quarvel
