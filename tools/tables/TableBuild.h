#pragma once

#include <filesystem>

namespace Tables {

// Builds one table: SOURCE/<prefix>.json, a JSON list of Table's rows, is
// written as OUT/<prefix>.bytes, the platform's binary list of the rows.
// Throws `Failure` for a missing, unreadable or ill-fitting source.
// Defined in TableBuildImpl.h and instantiated once per table, in the unit of
// its group (FightTablesBuild.cpp and its neighbours): a table's JSON reading
// and binary writing are heavy to compile.
template <class Table>
void buildTable(const std::filesystem::path& source, const std::filesystem::path& out);

}  // namespace Tables
