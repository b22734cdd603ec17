#pragma once

#include <filesystem>

namespace SampleSave {

// Loads the tables a new player's records and towers are made from, from
// their JSON sources in the folder. Throws `Tables::Failure` for a missing or ill-fitting source.
void loadTables(const std::filesystem::path& source);

}  // namespace SampleSave
