#pragma once

namespace Brask::Quarvel {

// Makes the red-dot flags (which live in the shell, below the save) the
// save's notifier owner. A stored entry that cannot be read resets the flags
// and the rest of the save loads.
void registerNotifierWithSave();

}  // namespace Brask::Quarvel
