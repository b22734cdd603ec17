// inspect table FILE: prints the rows of a binary table file as JSON (see
// tableJson); a file that cannot be read or decoded is one line on standard
// error and exit status 1.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/TableJson.h"

namespace {

constexpr std::string_view kUsage = "usage: inspect table FILE";

int inspectTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot open the file\n";
        return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        std::cerr << path << ": cannot read the file\n";
        return 1;
    }
    try {
        std::cout << Platform::Nrbf::tableJson(Platform::Nrbf::readRecordGraph(bytes)) << '\n';
    } catch (const std::exception& e) {
        std::cerr << path << ": " << e.what() << '\n';
        return 1;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "table") {
        std::cerr << kUsage << '\n';
        return 2;
    }
    return inspectTable(argv[2]);
}
