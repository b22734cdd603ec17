#pragma once

#include <filesystem>

namespace SampleSave {

// Loads the elevator's and the bank's level and manager tables from their
// JSON sources in the folder. Throws `Failure` for a missing source.
void loadStationTables(const std::filesystem::path& tables);

}  // namespace SampleSave
