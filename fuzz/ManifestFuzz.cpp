// Fuzz target for the text manifest parser: any bytes either parse or are
// refused with InvalidArgumentException; a parsed manifest keeps its asset
// names and paths paired and prints.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "framework/foundation/LumException.h"
#include "framework/host/bundle/AssetManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto manifest = LumHost::loader::AssetManifest::fromBytes(std::span<const std::uint8_t>(data, size));
        if (manifest.assetNames.size() != manifest.assetPaths.size()) std::abort();
        if (manifest.toString().empty()) std::abort();
    } catch (const LumEngine::InvalidArgumentException&) {
    }
    return 0;
}
