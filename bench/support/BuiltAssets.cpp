/*
 * Returns the folder that the LUM_ASSETS_DIR macro fixes at compile time.
 */
#include "bench/support/BuiltAssets.h"

namespace LumBench {

std::filesystem::path builtAssetsFolder() { return LUM_ASSETS_DIR; }

}  // namespace LumBench
