/*
 * Turns a rarity's name into its enum member and throws, quoting the text, when no member matches.
 */
#include "game/screens/inventory/RarityHelper.h"

#include <string>

#include "framework/foundation/LumException.h"

namespace Brask::Quarvel {

Rarity RarityHelper::RarityParser(std::string_view name) {
    const auto rarity = LumEngine::enumParse<Rarity>(name);
    if (!rarity) throw LumEngine::InvalidArgumentException("not a rarity: " + std::string(name));
    return *rarity;
}

}  // namespace Brask::Quarvel
