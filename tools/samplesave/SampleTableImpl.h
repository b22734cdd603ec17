#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/host/json/JsonUtil.h"
#include "tools/samplesave/SampleFiles.h"
#include "tools/samplesave/SampleTable.h"

namespace SampleSave {

template <class Table>
void loadTable(const std::filesystem::path& source) {
    using Row = typename Table::RowType;
    const std::filesystem::path from = source / (std::string(Table::prefix) + ".json");
    for (auto& row : Brask::Quarvel::Serialization::JsonUtil::Deserialize<std::vector<Row>>(readText(from)))
        Table::instance()->add(std::make_shared<const Row>(std::move(row)));
}

}  // namespace SampleSave
