#pragma once

namespace SampleSave {

// The expedition door open (its Soft threshold is far above the sample's)
// and a list drawn by the game's own rules, from a fixed seed.
void addSampleExpeditions();

}  // namespace SampleSave
