#pragma once

namespace Brask::Quarvel {

// Makes the profile the save's first owner: each save request refreshes the
// statistics and writes the profile's entries, each load fills the defaults
// and lays the saved entries over them, and a reset empties it.
void registerUserProfileWithSave();

}  // namespace Brask::Quarvel
