#pragma once

namespace SampleSave {

// Answers what the profile asks of the layers above it as the tool needs:
// it writes a save and runs no mine, so no tower template is loaded and
// nothing is earned idle. Call before the first item is added.
void installSaveToolNeighbours();

}  // namespace SampleSave
