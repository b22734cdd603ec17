/*
 * Builds the log text of a bundle and its items.
 */
#include "game/shell/data/rows/BundleInfo.h"

#include "framework/foundation/ToText.h"

namespace Brask::Quarvel {

std::string BundleItemInfo::toString() const {
    // The line break leads, so a bundle with no items prints its heading alone and no text ends in
    // a break.
    return "\nitem id: " + productId + ", count: " + std::to_string(itemCount) +
           ", type: " + LumEngine::toText(itemType);
}

std::string BundleInfo::toString() const {
    std::string text = "BundleInfo: bundleId: " + bundleId;
    for (const BundleItemInfo& item : list) text += item.toString();
    return text;
}

}  // namespace Brask::Quarvel
