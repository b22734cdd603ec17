#pragma once

#include <filesystem>

namespace SampleSave {

// Loads the elevator's and the bank's level and manager tables from their
// JSON sources in the folder. Throws `Tables::Failure` for a missing or ill-fitting source.
void loadStationTables(const std::filesystem::path& tables);

}  // namespace SampleSave
