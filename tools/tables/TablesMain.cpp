// tables SOURCE OUT: builds the game's data tables. For every table,
// SOURCE/<prefix>.json (a JSON list of rows) is written as OUT/<prefix>.bytes
// (the platform's binary list of the rows). A missing, unreadable or
// ill-fitting source, or a source that names no table, is one line on
// standard error and exit status 1; a table already written stays.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/host/json/JsonUtil.h"
#include "game/shell/data/GameTables.h"
#include "platform/serialization/BinarySerializer.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = "usage: tables SOURCE OUT";

// A failure of one file, already worded for the user.
struct Failure {
    std::string message;
};

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{path.string() + ": cannot open the file"};
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw Failure{path.string() + ": cannot read the file"};
    return text;
}

// Written beside the target first, so a failed run leaves no half file.
void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw Failure{temporary.string() + ": cannot write the file"};
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) throw Failure{path.string() + ": " + error.message()};
}

template <class Table>
void buildTable(const fs::path& source, const fs::path& out) {
    using Row = typename Table::RowType;
    const fs::path from = source / (std::string(Table::prefix) + ".json");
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
        Brask::Quarvel::GameTables::forEach([&]<class Table>() { buildTable<Table>(source, out); });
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
