#pragma once

namespace SampleSave {

// The offered bounty missions: the first easy and normal ones, which the
// sample's towers win, and the hard boss, which they lose. Saved by their
// owner (call after the save is configured).
void addSampleBountyMissions();

}  // namespace SampleSave
