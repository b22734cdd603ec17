// inspect table FILE: prints the rows of a binary table file as JSON (see
// tableJson). inspect nrbf FILE: prints the whole object graph of any stream
// (a save's payload, a table) as JSON (see streamJson). A file that cannot be
// read or decoded is one line on standard error and exit status 1.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/StreamJson.h"
#include "platform/serialization/TableJson.h"

namespace {

constexpr std::string_view kUsage = "usage: inspect table|nrbf FILE";

// The whole file in one read.
bool readWhole(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        std::cerr << path << ": cannot open the file\n";
        return false;
    }
    const std::streamoff size = in.tellg();
    in.seekg(0);
    if (size < 0 || !in) {
        std::cerr << path << ": cannot read the file\n";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        std::cerr << path << ": cannot read the file\n";
        return false;
    }
    return true;
}

int inspect(std::string_view command, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!readWhole(path, bytes)) return 1;
    try {
        const Platform::Nrbf::RecordGraph graph = Platform::Nrbf::readRecordGraph(bytes);
        std::cout << (command == "table" ? Platform::Nrbf::tableJson(graph) : Platform::Nrbf::streamJson(graph))
                  << '\n';
    } catch (const std::exception& e) {
        std::cerr << path << ": " << e.what() << '\n';
        return 1;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string_view(argv[1]) != "table" && std::string_view(argv[1]) != "nrbf")) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    return inspect(argv[1], argv[2]);
}
