/*
 * Reads text files whole and replaces output files through a temporary one, turning stream and
 * rename errors into Failure.
 */
#include "tools/tables/TableFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Tables {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{path.string() + ": cannot open the file"};
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw Failure{path.string() + ": cannot read the file"};
    return text;
}

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const fs::path temporary = path.string() + ".tmp";
    {
        // A leftover temporary from an earlier run is truncated; the block closes the stream
        // before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Catches a failed open too, since write then leaves the stream failed.
        if (!out) throw Failure{temporary.string() + ": cannot write the file"};
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) throw Failure{path.string() + ": " + error.message()};
}

}  // namespace Tables
