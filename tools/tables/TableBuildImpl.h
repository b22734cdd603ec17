/*
 * Chains reading, serializing and writing for one table; writeBytes runs only after the rows are
 * fully serialized, so a bad source leaves an earlier output untouched.
 */
#pragma once

#include <filesystem>
#include <string>

#include "platform/serialization/BinarySerializer.h"
#include "tools/tables/TableBuild.h"
#include "tools/tables/TableFiles.h"
#include "tools/tables/TableRows.h"

namespace Tables {

template <class Table>
void buildTable(const std::filesystem::path& source, const std::filesystem::path& out) {
    writeBytes(out / (std::string(Table::prefix) + ".bytes"),
               Platform::BinarySerializer::serialize(readRows<Table>(source)));
}

}  // namespace Tables
