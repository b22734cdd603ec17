#pragma once

#include <filesystem>
#include <string>

namespace SampleSave {

// The sample player's production chain in world: the station levels and a
// manager at each post, so the play command shows their skills.
void addSampleStations(const std::filesystem::path& tables, const std::string& world);

}  // namespace SampleSave
