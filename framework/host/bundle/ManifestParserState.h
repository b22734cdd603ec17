#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace LumHost::loader {

// The sections of a text manifest; the names are the section keys as the
// text spells them.
LUM_ENUM(ManifestParserState, std::int32_t, ManifestFileVersion = 0, CRC = 1, Hashes = 2, HashAppended = 3,
         ClassTypes = 4, Assets = 5, Dependencies = 6)

}  // namespace LumHost::loader
