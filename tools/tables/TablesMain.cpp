// tables SOURCE OUT: builds the game's data tables. For every table,
// SOURCE/<prefix>.json (a JSON list of rows) is written as OUT/<prefix>.bytes
// (the platform's binary list of the rows). A missing, unreadable or
// ill-fitting source, or a source that names no table, is one line on
// standard error and exit status 1; a table already written stays.
#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <string_view>

#include "game/shell/data/GameTables.h"
#include "tools/tables/TableBuild.h"
#include "tools/tables/TableFiles.h"

namespace {

namespace fs = std::filesystem;
using Tables::Failure;

constexpr std::string_view kUsage = "usage: tables SOURCE OUT";

int buildTables(const fs::path& source, const fs::path& out) {
    try {
        std::set<std::string> prefixes;
        Brask::Quarvel::GameTables::forEach([&]<class Table>() { prefixes.emplace(Table::prefix); });
        for (const auto& entry : fs::directory_iterator(source)) {
            const fs::path& path = entry.path();
            if (path.extension() == ".json" && !prefixes.contains(path.stem().string())) {
                throw Failure{path.string() + ": no table has this name"};
            }
        }
        fs::create_directories(out);
        Brask::Quarvel::GameTables::forEach([&]<class Table>() { Tables::buildTable<Table>(source, out); });
    } catch (const Failure& failure) {
        std::cerr << failure.message << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    return buildTables(argv[1], argv[2]);
}
