/*
 * Reads a file in binary mode, so line ends arrive unchanged; an empty file gives empty text.
 */
#include "tools/samplesave/SampleFiles.h"

#include <fstream>
#include <iterator>

namespace SampleSave {

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{path.string() + ": cannot open the file"};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace SampleSave
