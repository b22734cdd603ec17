#pragma once

#include <filesystem>

namespace SampleSave {

// Two normal chests waiting on the chest screen, saved by their owner (call
// after the save is configured).
void addSampleChests(const std::filesystem::path& tables);

}  // namespace SampleSave
