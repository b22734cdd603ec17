/*
 * Reads and converts the whole JSON list before adding a row, so a source that fails to parse adds
 * nothing to the table.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <utility>

#include "tools/samplesave/SampleTable.h"
#include "tools/tables/TableRows.h"

namespace SampleSave {

template <class Table>
void loadTable(const std::filesystem::path& source) {
    using Row = typename Table::RowType;
    for (auto& row : Tables::readRows<Table>(source))
        Table::instance()->add(std::make_shared<const Row>(std::move(row)));
}

}  // namespace SampleSave
