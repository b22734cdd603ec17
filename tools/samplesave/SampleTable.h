#pragma once

#include <filesystem>

namespace SampleSave {

// Adds the rows of SOURCE/<prefix>.json, a JSON list, to Table. Throws
// `Tables::Failure` for a missing, unreadable or ill-fitting source. Defined
// in SampleTableImpl.h and instantiated once per table, in the unit that
// loads it or in SampleWorldTables.cpp and SampleShopTables.cpp: a table's
// JSON reading is heavy to compile.
template <class Table>
void loadTable(const std::filesystem::path& source);

}  // namespace SampleSave
