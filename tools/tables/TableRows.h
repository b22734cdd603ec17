#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/host/json/JsonUtil.h"
#include "tools/tables/TableFiles.h"

namespace Tables {

// The rows of SOURCE/<prefix>.json, a JSON list of Table's rows. Throws
// `Failure` for a missing, unreadable or ill-fitting source. Heavy to
// compile: instantiate it once per table.
template <class Table>
[[nodiscard]] std::vector<typename Table::RowType> readRows(const std::filesystem::path& source) {
    using Row = typename Table::RowType;
    const std::filesystem::path from = source / (std::string(Table::prefix) + ".json");
    try {
        return Brask::Quarvel::Serialization::JsonUtil::Deserialize<std::vector<Row>>(readText(from));
    } catch (const Failure&) {
        throw;
    } catch (const std::exception& e) {
        throw Failure{from.string() + ": " + e.what()};
    }
}

}  // namespace Tables
