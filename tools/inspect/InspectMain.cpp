// inspect table FILE: prints the rows of a binary table file as JSON (see
// tableJson). inspect nrbf FILE: prints the whole object graph of any stream
// (a save's payload, a table) as JSON (see streamJson). A file that cannot be
// read or decoded is one line on standard error and exit status 1.
// inspect save FILE: each entry of a save container (name, payload length,
// payload graph as JSON; an undecodable payload is null with its error).
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/save/SaveContainer.h"
#include "platform/serialization/JsonText.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/StreamJson.h"
#include "platform/serialization/TableJson.h"

namespace {

constexpr std::string_view kUsage = "usage: inspect table|nrbf|save FILE";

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

std::string saveJson(const std::vector<std::uint8_t>& bytes) {
    std::string out = "[";
    bool first = true;
    for (const Brask::Quarvel::SaveEntry& entry : Brask::Quarvel::decodeSaveContainer(bytes)) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"name\":";
        Platform::Nrbf::appendJsonString(out, entry.name);
        out += ",\"length\":" + std::to_string(entry.payload.size()) + ",\"payload\":";
        try {
            out += Platform::Nrbf::streamJson(Platform::Nrbf::readRecordGraph(entry.payload));
        } catch (const std::exception& e) {
            out += "null,\"error\":";
            Platform::Nrbf::appendJsonString(out, e.what());
        }
        out += "}";
    }
    return out + (first ? "]" : "\n]");
}

int inspect(std::string_view command, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!readWhole(path, bytes)) return 1;
    try {
        if (command == "save") {
            std::cout << saveJson(bytes) << '\n';
            std::cout.flush();
            return std::cout ? 0 : 1;
        }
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
    const std::string_view command = argc == 3 ? std::string_view(argv[1]) : std::string_view();
    if (command != "table" && command != "nrbf" && command != "save") {
        std::cerr << kUsage << '\n';
        return 2;
    }
    return inspect(argv[1], argv[2]);
}
