// Fuzz target for the packed bundle file: any bytes either decode or are
// refused with BundleFormatError; a decoded file encodes again (to the very
// bytes it came from: the format has one spelling per bundle) and decodes
// to the same bundle.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/bundles/BundleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Platform::BundleFile;
    using Platform::BundleFormatError;
    const std::span<const std::uint8_t> bytes(data, size);
    BundleFile file;
    try {
        file = BundleFile::decode(bytes);
    } catch (const BundleFormatError&) {
        return 0;
    }
    try {
        const std::vector<std::uint8_t> again = file.encode();
        if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
        if (BundleFile::decode(again) != file) std::abort();
    } catch (const BundleFormatError&) {
        std::abort();  // what was read must write and read back
    }
    return 0;
}
