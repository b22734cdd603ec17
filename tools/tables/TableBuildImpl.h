#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/host/json/JsonUtil.h"
#include "platform/serialization/BinarySerializer.h"
#include "tools/tables/TableBuild.h"
#include "tools/tables/TableFiles.h"

namespace Tables {

template <class Table>
void buildTable(const std::filesystem::path& source, const std::filesystem::path& out) {
    using Row = typename Table::RowType;
    const std::filesystem::path from = source / (std::string(Table::prefix) + ".json");
    std::vector<Row> rows;
    try {
        rows = Brask::Quarvel::Serialization::JsonUtil::Deserialize<std::vector<Row>>(readText(from));
    } catch (const Failure&) {
        throw;
    } catch (const std::exception& e) {
        throw Failure{from.string() + ": " + e.what()};
    }
    writeBytes(out / (std::string(Table::prefix) + ".bytes"), Platform::BinarySerializer::serialize(rows));
}

}  // namespace Tables
